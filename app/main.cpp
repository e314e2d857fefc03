// The program's entry: the command line, then the start-up sequence on the application object.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Start.h"
#include "platform/Forms.h"
#include "platform/Translations.h"
#include "platform/WindowChoice.h"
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
// Translated before the window system is reached, while no translator is installed.
QByteArray cannotOpenWindow;

// Until the window system is reached, Qt's complaints are held back: if it cannot be
// reached they become one line naming the first of them, and the program exits.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const QString reason = heldMessages.isEmpty() ? message : heldMessages.first();
        std::fprintf(stderr, "poroneka: %s: %s\n", cannotOpenWindow.constData(),
                     reason.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
        std::_Exit(1);
    }
    if (type != QtDebugMsg && type != QtInfoMsg) heldMessages << message;
}

void nameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("poroneka"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PORONEKA_VERSION));
}
}  // namespace

int main(int argc, char** argv) {
    CommandLineChoices choices;
    {
        // The command line is read before any display is reached, so that --help and
        // --version work without one.
        int coreArgc = argc;
        QCoreApplication core(coreArgc, argv);
        nameTheProgram();
        InstallTranslations();
        const int code = ReadCommandLine(QCoreApplication::arguments(), choices);
        if (code < 0 && !displayNamed()) {
            std::fprintf(stderr, "poroneka: %s\n",
                         qPrintable(QCoreApplication::translate("Startup", "no display to open the window on")));
            RemoveTranslations();
            return 1;
        }
        cannotOpenWindow = QCoreApplication::translate("Startup", "cannot open the window").toLocal8Bit();
        RemoveTranslations();
        if (code >= 0) return code;
    }

    // Qt takes its own options (-platform, -display, ...) from the arguments.
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : heldMessages) qWarning("%s", qPrintable(message));
    nameTheProgram();
    InstallTranslations();

    SetWindowChoice({choices.scale, choices.fullScreen, choices.gentle});
    StartPlay(PlayChoices{choices.gentle, choices.subtitles, std::nullopt});
    // The desktop waits in the loop until the play ends.
    const int code = Application->Run();
    // Destroys the window and its controls.
    delete Application;
    Application = nullptr;
    RemoveTranslations();
    return code;
}
