// The frame comparison's driver on the desktop backend, on Qt's offscreen platform.
#include <QApplication>

#include "FrameRun.h"

int main(int argc, char** argv) {
    FrameRunOptions options;
    if (!ParseFrameRunOptions(argc, argv, options)) return 2;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    return RunFrames(options);
}
