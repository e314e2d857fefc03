// The frame comparison's driver on the web backend, run by node (see page_stub.js).
#include "FrameRun.h"

int main(int argc, char** argv) {
    FrameRunOptions options;
    if (!ParseFrameRunOptions(argc, argv, options)) return 2;
    return RunFrames(options);
}
