#pragma once
// The command line: the program's own options, its help and version, and its errors.
#include <QStringList>
#include <string>

struct CommandLineChoices {
    bool gentle = false;
    int scale = 1;  // the window's whole-number scale, 1 to MaxWindowScale
    bool fullScreen = false;
    std::string subtitles;  // the language of the subtitles; empty: none
};

// Reads the arguments (the program's name first) with the options' one reader (app/Options.h),
// and prints what it says: the help, the version or the mistake. Qt's own options (-platform,
// -display, -style, ...) are recognised and left for the application object. Returns the exit code
// when the program should end here (help or version printed: 0; a bad command line,
// reported on stderr: 2), or -1 to go on and play. Needs an application object, for
// the translations.
int ReadCommandLine(const QStringList& arguments, CommandLineChoices& choices);

// Where the record lies: beside the program while its dat/ folder can be written,
// otherwise in the player's own data folder.
struct RecordPlaces {
    QString beside;        // <program folder>/dat/my.dat
    QString own;           // $XDG_DATA_HOME/poroneka/my.dat
    QString inUse;         // the one this run would use, by the rules the piece follows
};
RecordPlaces FindRecordPlaces(const QString& programFolder);
