#include "platform/Backend.h"

namespace {
Backend* installed = nullptr;
}  // namespace

Backend& TheBackend() { return installed ? *installed : ProgramBackend(); }

void UseBackend(Backend* backend) { installed = backend; }
