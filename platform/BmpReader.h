#pragma once
// Reader of Windows bitmap files, written for hostile input: it never reads outside
// the buffer and refuses pictures too large to be real before allocating them. Only a
// top-left square of a picture is decoded and kept (this program's controls show at most
// 300 x 200 of one), so whatever a header claims, a picture costs at most that much memory
// and time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The side of the top-left square kept of a picture decoded from memory, and of one
// loaded from a file for a control (no control of this program is larger).
constexpr int KeptSide = 2048;
constexpr int LoadedSide = 512;

struct DecodedBitmap {
    int Width = 0;   // the kept part: the picture's size, at most the kept side each way
    int Height = 0;
    int FullWidth = 0;   // the size the file gives
    int FullHeight = 0;
    std::vector<uint32_t> Pixels;  // top row first, each a bitmap pixel (BitmapData.h)
};

// Largest picture accepted, in pixels (width times height).
constexpr int64_t MaxBitmapPixels = int64_t(16384) * 16384;

// Decodes a .bmp held in memory. Throws EInvalidGraphic naming `fileName` and the reason.
DecodedBitmap DecodeBmp(const uint8_t* data, size_t size, const std::string& fileName, int keptSide = KeptSide);
// Reads and decodes a file. A missing or unreadable file throws EFOpenError,
// a file that is not a valid bitmap EInvalidGraphic; both messages name the file.
// A file over 4 MiB is not read whole: only the rows of the kept part are, and a
// run-length compressed one (which would have to be read from its start) is refused.
DecodedBitmap LoadBmpFile(const std::string& path, int keptSide = LoadedSide);

// The byte ranges [offset, end) of a file of `fileSize` bytes that LoadBmpFile reads, given
// the file's first bytes in `head` (4096, or all when it is shorter): the whole of a file
// up to 4 MiB; of a larger one its head and the kept part of each kept row.
struct BmpByteRange {
    uint64_t offset = 0, end = 0;
};
std::vector<BmpByteRange> BmpFileReads(const uint8_t* head, size_t headSize, uint64_t fileSize,
                                       int keptSide = LoadedSide);
