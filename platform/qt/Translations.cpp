// The program's translations and Qt's own, for the player's locale.
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/Translations.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtTextInk.h"

namespace {

// The program's own messages, and Qt's own texts.
std::unique_ptr<QTranslator> own, qt;

}  // namespace

std::string QtBackend::Translate(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

void QtBackend::UnloadMessages() {
    for (auto* slot : {&own, &qt}) {
        if (*slot && QCoreApplication::instance()) QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
}

std::vector<std::string> QtBackend::PlayerLanguages() { return Strings(QLocale::system().uiLanguages()); }

std::vector<std::string> QtBackend::MessageLanguages(const std::string& folder) {
    std::vector<std::string> there;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files))
        if (std::string language = MessagesFileLanguage(name.toStdString()); !language.empty()) there.push_back(language);
    return there;
}

bool QtBackend::LoadMessages(const std::string& folder, const std::string& chosen, const std::string& locale) {
    if (!QCoreApplication::instance()) return false;
    // Qt's own texts: the command line's errors and built-in option descriptions, the
    // standard buttons and menus of its widgets.
    const QLocale language = locale.empty() ? QLocale::system() : QLocale(QString::fromStdString(locale));
    qt = std::make_unique<QTranslator>();
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    if (chosen.empty()) return false;
    own = std::make_unique<QTranslator>();
    if (!own->load(QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(MessagesFile(chosen))))) return false;
    QCoreApplication::installTranslator(own.get());
    return true;
}
