#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdio>

#include "platform/LanguageNames.h"
#include "platform/RecordPlace.h"
#include "platform/qt/WindowChoice.h"
#include "platform/Subtitles.h"
#include "platform/Translations.h"

namespace {

void print(FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// Qt's own options: taken here so that they are not unknown, left in the arguments for
// the application object, which acts on them.
struct QtOption {
    const char* name;
    bool takesValue;
};
const QtOption QtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true}, {"qwindowicon", true}, {"icon", true},
    {"qwindowtitle", true}, {"title", true}, {"display", true}, {"name", true}, {"session", true},
    {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"sync", false},
};

// "--subtitles" may stand alone (the player's language) or carry one ("--subtitles=en",
// "--subtitles en"); alone it is given the empty value, which the parser takes.
QStringList withSubtitleValue(const QStringList& arguments) {
    QStringList out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        out << a;
        if (i == 0 || a == QLatin1String("--")) {
            if (a == QLatin1String("--")) {
                out << arguments.mid(i + 1);
                break;
            }
            continue;
        }
        if (a == QLatin1String("--subtitles") || a == QLatin1String("-subtitles")) {
            const bool valueFollows = i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-'));
            if (!valueFollows) out.last() = a + QLatin1Char('=');
        }
    }
    return out;
}

// Each language by the code the option takes and the name it has in itself: "fr (Français)".
QString languageList(const std::vector<std::string>& languages) {
    QStringList names;
    for (const std::string& l : languages)
        names << QStringLiteral("%1 (%2)").arg(QString::fromStdString(l), QString::fromStdString(LanguageName(l)));
    return names.join(QLatin1String(", "));
}

// Every mistake on the command line: one line saying what is wrong, then the hint.
int mistake(const QString& error) {
    print(stderr, QStringLiteral("poroneka: %1\n%2\n").arg(error, QCoreApplication::translate("CommandLine", "Try 'poroneka --help' for more information.")));
    return 2;
}

std::vector<std::string> subtitleFolders() {
    return Subtitles::Folders(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

bool asksForHelp(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--")) break;
        if (a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("-help") ||
            a == QLatin1String("-?") || a == QLatin1String("--?"))
            return true;
    }
    return false;
}

QString filesSection() {
    const QDir folder(QCoreApplication::applicationDirPath());
    const RecordPlaces record = FindRecordPlaces(folder.path());
    auto line = [](int indent, const QString& text) { return QString(indent, QLatin1Char(' ')) + text + QLatin1Char('\n'); };
    QString text = QCoreApplication::translate("CommandLine", "Files:") + QLatin1Char('\n');
    text += line(2, QCoreApplication::translate("CommandLine", "The pictures and data files, always beside the program:"));
    text += line(4, folder.filePath(QStringLiteral("cg/")));
    text += line(4, folder.filePath(QStringLiteral("dat/")));
    text += line(2, QCoreApplication::translate("CommandLine", "The play record, while you can write to that folder:"));
    text += line(4, record.beside);
    text += line(2, QCoreApplication::translate("CommandLine", "otherwise your own:"));
    text += line(4, record.own);
    text += line(2, QCoreApplication::translate("CommandLine", "In use now: %1")
                        .arg(record.inUse));
    // Where a player's own LANG.po goes, and what --subtitles can take today.
    text += line(2, QCoreApplication::translate("CommandLine", "Subtitles, one LANG.po a language, your own folder first:"));
    const std::vector<std::string> folders = subtitleFolders();
    for (const std::string& f : folders) text += line(4, QFile::decodeName(f.c_str()) + QLatin1Char('/'));
    const std::vector<std::string> languages = Subtitles::Languages(folders);
    text += line(2, languages.empty() ? QCoreApplication::translate("CommandLine", "Subtitle languages: none")
                                      : QCoreApplication::translate("CommandLine", "Subtitle languages: %1").arg(languageList(languages)));
    return text;
}

}  // namespace

RecordPlaces FindRecordPlaces(const QString& programFolder) {
    RecordPlaces places;
    const QString dat = QDir(programFolder).filePath(QStringLiteral("dat"));
    places.beside = QDir(dat).filePath(QStringLiteral("my.dat"));
    places.own = QFile::decodeName(OwnRecordPath().c_str());
    places.inUse = QFile::decodeName(ChooseRecordPlace(QFile::encodeName(places.beside).toStdString()).save.c_str());
    return places;
}

int ReadCommandLine(const QStringList& arguments, CommandLineChoices& choices) {
    QCommandLineParser parser;
    // "-platform xcb" as Qt spells it, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "ぽろねか (ＶＥＬＭ３): a small picture-and-dialogue piece."));
    // Our own help and version options, so that their descriptions are in the player's
    // language too; the spellings are the usual ones.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                        QCoreApplication::translate("CommandLine", "Show this help and exit.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOption(version);
    const QCommandLineOption gentle(QStringLiteral("gentle"),
                                    QCoreApplication::translate("CommandLine", "Play without the flashing: no black or white fields."));
    parser.addOption(gentle);
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QCoreApplication::translate("CommandLine", "Draw the window N times as large, N from 1 to %1.").arg(MaxWindowScale),
                                   QStringLiteral("N"));
    parser.addOption(scale);
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"),
                                        QCoreApplication::translate("CommandLine", "Play in full screen; F11 toggles it."));
    parser.addOption(fullScreen);
    const QCommandLineOption subtitles(QStringLiteral("subtitles"),
                                       QCoreApplication::translate("CommandLine", "Subtitles in LANG (alone: your language)."),
                                       QStringLiteral("LANG"));
    parser.addOption(subtitles);
    for (const QtOption& o : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name), QString(),
                                  o.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const bool ok = parser.parse(withSubtitleValue(arguments));
    // --help wins over everything else on the line, even over a mistake.
    if (asksForHelp(arguments)) {
        QString help = parser.helpText();
        help += QLatin1Char('\n') +
                QCoreApplication::translate("CommandLine", "Qt's own options, such as -platform, -display and -style, are accepted too.") +
                QLatin1String("\n\n") + filesSection();
        print(stdout, help);
        return 0;
    }
    QString error;
    int scaleValue = 1;
    if (!ok) {
        error = parser.errorText().simplified();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1': the program takes options only.").arg(parser.positionalArguments().first());
    } else if (parser.isSet(scale)) {
        // Digits only: no sign, blanks, fraction or exponent.
        const QString value = parser.value(scale);
        bool digits = !value.isEmpty() && value.size() <= 9;
        for (const QChar c : value) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        scaleValue = digits ? value.toInt() : 0;
        if (scaleValue < 1 || scaleValue > MaxWindowScale)
            error = QCoreApplication::translate("CommandLine", "Invalid scale '%1': a whole number from 1 to %2 is expected.").arg(value).arg(MaxWindowScale);
    }
    if (!error.isEmpty()) return mistake(error);
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("poroneka %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    choices.gentle = parser.isSet(gentle);
    choices.scale = scaleValue;
    choices.fullScreen = parser.isSet(fullScreen);
    if (parser.isSet(subtitles)) {
        const std::vector<std::string> folders = subtitleFolders();
        const std::vector<std::string> languages = Subtitles::Languages(folders);
        const QString asked = parser.value(subtitles);
        std::string language;
        if (asked.isEmpty()) {
            // The language the program's own messages are in, else the first of the player's
            // languages that has subtitles, else English.
            std::vector<std::string> wanted{MessagesLanguage()};
            for (const QString& l : QLocale::system().uiLanguages()) wanted.push_back(l.toStdString());
            language = Subtitles::ForLocale(wanted, languages);
        } else {
            language = Subtitles::Matching(asked.toStdString(), languages);
        }
        if (language.empty()) {
            const QString there = languages.empty() ? QCoreApplication::translate("CommandLine", "there are none")
                                                    : QCoreApplication::translate("CommandLine", "there are: %1").arg(languageList(languages));
            QString error;
            const Subtitles::UnusableFile unusable = Subtitles::Unusable(asked.toStdString(), folders);
            if (asked.isEmpty())
                error = QCoreApplication::translate("CommandLine", "No subtitles for your language or in English; %1.").arg(there);
            else if (!unusable.path.empty())
                error = QCoreApplication::translate("CommandLine", "No subtitles in '%1': '%2' cannot be used, %3; %4.")
                            .arg(asked, QFile::decodeName(unusable.path.c_str()), QString::fromStdString(unusable.reason), there);
            else
                error = QCoreApplication::translate("CommandLine", "No subtitles in '%1'; %2.").arg(asked, there);
            return mistake(error);
        }
        choices.subtitles = language;
    }
    return -1;
}
