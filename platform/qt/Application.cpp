// The desktop application: start-up, the event loop and its end, and the path of the executable.
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "platform/qt/FormImpl.h"
#include "platform/qt/QtBackend.h"

Backend& ProgramBackend() {
    static QtBackend backend;
    return backend;
}

namespace {
QEventLoop* mainLoop = nullptr;  // the one Run waits in, while it does
}  // namespace

QIcon programIcon() {
    for (const char* name : {":/poroneka.png", ":/poroneka.ico"})
        if (QFile::exists(QString::fromLatin1(name))) return QIcon(QString::fromLatin1(name));
    return QIcon();
}

void QtBackend::Initialize() {
    // The Wayland app id, matching poroneka.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("poroneka"));
    if (!qApp) return;
    // The program ends when the main form's close says so, never because a box was the
    // last window to go (an error box can close before the main form is first shown).
    QApplication::setQuitOnLastWindowClosed(false);
    static bool watchingSession = false;
    if (!watchingSession) {
        // The session manager's own close requests come within this call; a session that
        // only took a checkpoint goes on as before at the next turn of the loop.
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [] {
            SetSessionEnding(true);
            QTimer::singleShot(0, qApp, [] { SetSessionEnding(false); });
        });
        watchingSession = true;
    }
    const QIcon icon = programIcon();
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

void QtBackend::MainFormShown(TForm& form, const std::string& title) {
    // The task bar's name for the window (_NET_WM_ICON_NAME on X11): the title, while the
    // caption stays the window's own.
    if (!title.empty()) form.Impl()->widget()->setWindowIconText(QString::fromStdString(title));
    form.Impl()->comeForward();
}

int QtBackend::RunLoop() {
    if (!qApp) {
        std::fprintf(stderr, "poroneka: %s\n",
                     qPrintable(QCoreApplication::translate("Application", "the application has no event loop")));
        return 1;
    }
    // A loop of our own: Terminate ends this one only, so a box still open when it is asked
    // keeps working, and no quit is left pending for later loops.
    QEventLoop loop;
    mainLoop = &loop;
    const int code = loop.exec();
    mainLoop = nullptr;
    return code;
}

void QtBackend::EndLoop() {
    if (mainLoop) mainLoop->exit(0);
}

std::string QtBackend::ExecutablePath() {
    if (std::string real = RunningExecutable(); !real.empty()) return real;
    return qApp ? QCoreApplication::applicationFilePath().toStdString() : std::string();
}
