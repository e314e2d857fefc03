// The program's entry: the start-up sequence on the application object.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/Forms.h"
#include "ui/Unit1.h"

namespace {
bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

QStringList heldMessages;

// Until the window system is reached, Qt's complaints are held back: if it cannot be
// reached they become one line naming the first of them, and the program exits.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const QString reason = heldMessages.isEmpty() ? message : heldMessages.first();
        std::fprintf(stderr, "poroneka: cannot open the window: %s\n",
                     reason.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
        std::_Exit(1);
    }
    if (type != QtDebugMsg && type != QtInfoMsg) heldMessages << message;
}
}  // namespace

int main(int, char** argv) {
    if (!displayNamed()) {
        std::fputs("poroneka: no display to open the window on\n", stderr);
        return 1;
    }
    // The program takes no command line: Qt sees the program's name only.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(argc, args);
    qInstallMessageHandler(previous);
    for (const QString& message : heldMessages) qWarning("%s", qPrintable(message));

    Application->Initialize();
    Application->SetTitle("ぽろねか");
    Application->CreateForm(Form1);
    const int code = Application->Run();
    // Destroys the window and its controls.
    delete Application;
    Application = nullptr;
    return code;
}
