#pragma once
// Saves a count the way the record is saved: create, write, end the line, close, and one
// check at the end. Returns the failure code (0 = saved) and, when asked, its message.
#include <cstdint>
#include <string>

#include "platform/SysUtils.h"
#include "platform/TextFiles.h"

inline int SaveCount(const std::string& path, int32_t count, std::string* message = nullptr) {
    TextFile f;
    AssignFile(f, path);
    Rewrite(f);
    Write(f, count);
    WriteLn(f);
    CloseFile(f);
    try {
        IOCheck();
    } catch (const EInOutError& e) {
        if (message) *message = e.Message();
        return e.ErrorCode;
    }
    return 0;
}
