// The program's translations and Qt's own, for the player's locale.
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/LanguageCode.h"
#include "platform/Messages.h"
#include "platform/Translations.h"

namespace {

std::unique_ptr<QTranslator>& ownTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::string& messagesLanguage() {
    static std::string language;
    return language;
}

std::string translate(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

void RemoveTranslations() {
    for (auto* slot : {&ownTranslator(), &qtTranslator()}) {
        if (*slot && QCoreApplication::instance()) QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
    messagesLanguage().clear();
    SetTranslateHook(nullptr);
}

std::string MessagesLanguage() { return messagesLanguage(); }

bool InstallTranslations(const std::string& folder, const std::string& locale) {
    RemoveTranslations();
    SetTranslateHook(translate);
    if (!QCoreApplication::instance()) return false;

    // The player's languages in their order (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), and
    // the first of them the program has messages in, by the rule the subtitles use too.
    std::vector<std::string> preferred;
    if (!locale.empty()) preferred.push_back(locale);
    else
        for (const QString& l : QLocale::system().uiLanguages()) preferred.push_back(l.toStdString());
    const QDir dir(QString::fromStdString(folder));
    // English is the messages' own language: a player who puts it first reads them as written.
    std::vector<std::string> there{"en"};
    for (const QString& name : dir.entryList({QStringLiteral("poroneka_*.qm")}, QDir::Files))
        there.push_back(name.mid(9, name.size() - 12).toStdString());
    std::string chosen = LanguageFor(preferred, there);
    if (chosen == "en") chosen.clear();

    // Qt's own texts: the command line's errors and built-in option descriptions, the
    // standard buttons and menus of its widgets; in the language of the program's messages
    // where it has one.
    const QLocale language = !chosen.empty()   ? QLocale(QString::fromStdString(chosen))
                             : locale.empty() ? QLocale::system()
                                              : QLocale(QString::fromStdString(locale));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    if (chosen.empty()) return false;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(dir.filePath(QStringLiteral("poroneka_%1.qm").arg(QString::fromStdString(chosen))))) return false;
    QCoreApplication::installTranslator(own.get());
    ownTranslator() = std::move(own);
    messagesLanguage() = chosen;
    return true;
}
