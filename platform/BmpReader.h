#pragma once
// Reader of Windows bitmap files, written for hostile input: it never reads outside
// the buffer and refuses pictures too large to be real before allocating them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DecodedBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;  // top row first, 0xFFRRGGBB each
};

// Largest picture accepted, in pixels (width times height).
constexpr int64_t MaxBitmapPixels = int64_t(16384) * 16384;

// Decodes a .bmp held in memory. Throws EInvalidGraphic naming `fileName` and the reason.
DecodedBitmap DecodeBmp(const uint8_t* data, size_t size, const std::string& fileName);
// Reads and decodes a file. A missing or unreadable file throws EFOpenError,
// a file that is not a valid bitmap EInvalidGraphic; both messages name the file.
DecodedBitmap LoadBmpFile(const std::string& path);
