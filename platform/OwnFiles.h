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
};

struct OwnFileVerdict {
    OwnVerdict verdict = OwnVerdict::Ignored;
    std::string place;
    uint64_t limit = 0;
    std::string twin;
};

// One verdict per choice, in order. `fromFolder`: the paths start with the chosen folder.
std::vector<OwnFileVerdict> JudgeOwnFiles(const std::vector<OwnFileChoice>& choices, bool fromFolder);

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
