#pragma once
// Which of the files a player hands in the piece takes as its own, and where each goes.
//
// The piece's files are its pictures (cg/title.bmp, cg/a1.bmp … cg/b5.bmp), its name table
// (dat/name.dat) and subtitles (lang/<language>.po, e.g. lang/en.po, lang/pt_BR.po). Names
// match without regard to case, as on the Windows machine the files may come from. From a
// folder, only files straight in its cg/, dat/ and lang/ count (or straight in it, when it is
// one of those itself); deeper folders are ignored.
// Files chosen one by one are known by their names alone. Two files that would both take
// one place (names differing only by case) are both refused, never one picked at random.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct OwnFileChoice {
    // As the browser gives it: "folder/CG/Title.bmp" from a folder, "Title.bmp" for a file.
    std::string path;
    uint64_t size = 0;
};

enum class OwnVerdict {
    Taken,     // place: where it goes, "cg/title.bmp"
    Ignored,   // not one of the piece's files
    TooLarge,  // place, and limit: the largest size taken for it
    Twin,      // place, and twin: the path of another choice for the same place
    Misnamed,  // a file named near one the piece takes; name: what it should be called ("en_GB.po")
};

struct OwnFileVerdict {
    OwnVerdict verdict = OwnVerdict::Ignored;
    std::string place;
    uint64_t limit = 0;
    std::string twin;
    std::string name;
};

// One verdict per choice, in order. `fromFolder`: the paths start with the chosen folder.
std::vector<OwnFileVerdict> JudgeOwnFiles(const std::vector<OwnFileChoice>& choices, bool fromFolder);

// The places of the piece's own files a player can replace (its pictures and its name table),
// and the same in a few words, subtitles included, for a player told which names it takes.
const std::vector<std::string>& PieceFilePlaces();
extern const char* const PieceFilesInBrief;

// What a player is told of a choice refused (context OwnFileMessageContext): %1 the name as
// chosen, %2 the limit in MiB, the other name, or the name it should have.
extern const char* const OwnFileMessageContext;
extern const char* const OwnFileTooLargeMessage;
extern const char* const OwnFileTwinsMessage;
extern const char* const OwnFileMisnamedMessage;

// The largest file taken for a place ("lang/en.po": 1 MiB; a picture or the name table: 64 MiB).
uint64_t OwnFileLimit(const std::string& place);

// The bytes of an own file the program's readers can ever look at, as [offset, end) ranges:
// what needs to be at hand so that reading the file gives what reading all of it would.
// `head` holds the file's first bytes (OwnFileHeadBytes, or the whole file when shorter).
struct ByteRange {
    uint64_t offset = 0, end = 0;
    bool operator==(const ByteRange&) const = default;
};
constexpr size_t OwnFileHeadBytes = 4096;
std::vector<ByteRange> OwnFileReads(const std::string& place, const uint8_t* head, size_t headSize, uint64_t size);
// What of an own file is kept for the next starts: its head and what the readers can reach,
// sorted and joined where they touch or overlap. The rest is never read, and a store that
// holds only this (a private window's, in memory) costs what the readers take, not the
// file's size.
std::vector<ByteRange> OwnFileKeeps(const std::string& place, const uint8_t* head, size_t headSize, uint64_t size);
