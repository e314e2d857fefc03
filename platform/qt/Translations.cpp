// The program's translations and Qt's own, for the player's locale.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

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

std::string translate(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

void RemoveTranslations() {
    for (auto* slot : {&ownTranslator(), &qtTranslator()}) {
        if (*slot && QCoreApplication::instance()) QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
    SetTranslateHook(nullptr);
}

bool InstallTranslations(const std::string& folder, const std::string& locale) {
    RemoveTranslations();
    const QLocale language = locale.empty() ? QLocale::system() : QLocale(QString::fromStdString(locale));
    SetTranslateHook(translate);
    if (!QCoreApplication::instance()) return false;

    // Qt's own texts: the command line's errors and built-in option descriptions, the
    // standard buttons and menus of its widgets.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(language, QStringLiteral("poroneka"), QStringLiteral("_"), QString::fromStdString(folder)))
        return false;
    QCoreApplication::installTranslator(own.get());
    ownTranslator() = std::move(own);
    return true;
}
