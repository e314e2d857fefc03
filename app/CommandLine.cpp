#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>

#include "app/Options.h"
#include "platform/Messages.h"
#include "platform/RecordPlace.h"
#include "platform/Subtitles.h"
#include "platform/Translations.h"

namespace {

void print(FILE* to, const std::string& text) {
    std::fputs(text.c_str(), to);
    std::fflush(to);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Every mistake on the command line: one line saying what is wrong, then the hint.
int mistake(const std::string& error) {
    print(stderr, "poroneka: " + error + "\n" + Tr("CommandLine", "Try 'poroneka --help' for more information.") + "\n");
    return 2;
}

std::vector<std::string> subtitleFolders() {
    return Subtitles::Folders(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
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
                                      : QCoreApplication::translate("CommandLine", "Subtitle languages: %1").arg(q(LanguageList(languages))));
    return text;
}

// The help: the options as the reader has them, laid out by Qt's parser as every Qt program
// lays out its help; then Qt's options and the files.
QString helpText() {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(q(ProgramDescription()));
    for (const OptionHelp& o : CommandLineOptions()) {
        QStringList names;
        for (const std::string& n : o.names) names << q(n);
        QCommandLineOption option(names, q(o.description), q(o.valueName));
        if (o.description.empty()) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return parser.helpText() + QLatin1Char('\n') + q(QtOptionsNote()) + QLatin1String("\n\n") + filesSection();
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
    std::vector<std::string> words;
    for (qsizetype i = 1; i < arguments.size(); ++i) words.push_back(arguments[i].toStdString());
    const OptionsRead read = ReadOptions(words, OptionsFrom::CommandLine);
    switch (read.action) {
    case OptionsRead::Action::Help: print(stdout, helpText().toStdString()); return 0;
    case OptionsRead::Action::Version:
        print(stdout, "poroneka " + QCoreApplication::applicationVersion().toStdString() + "\n");
        return 0;
    case OptionsRead::Action::Mistake: return mistake(read.mistake);
    case OptionsRead::Action::Play: break;
    }
    choices.gentle = read.gentle;
    choices.scale = read.scale;
    choices.fullScreen = read.fullScreen;
    if (read.subtitles) {
        // Alone: the language the program's own messages are in, else the first of the
        // player's languages that has subtitles, else English.
        std::vector<std::string> wanted{MessagesLanguage()};
        for (const QString& l : QLocale::system().uiLanguages()) wanted.push_back(l.toStdString());
        const SubtitlesChoice chosen = ChooseSubtitles(*read.subtitles, subtitleFolders(), wanted);
        if (chosen.language.empty()) return mistake(chosen.mistake);
        choices.subtitles = chosen.language;
    }
    return -1;
}
