#pragma once
// The byte formats the piece reads: 24-bit Windows bitmaps, a 16-colour icon, CP932 text.
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A 24-bit, bottom-up BITMAPINFOHEADER bitmap; rows padded to 4 bytes.
Bytes bmpBytes(const QImage& image);

// A 32 x 32, 4-bit icon: each opaque pixel of image takes the nearest of the 16 palette
// colours; pixels with alpha below 128 become transparent through the AND mask.
Bytes icoBytes(const QImage& image, const std::vector<uint32_t>& palette16);

// The same reduction, as an image (for the PNG twin of the icon).
QImage quantised(const QImage& image, const std::vector<uint32_t>& palette16);

// UTF-8 to CP932 through iconv; throws std::runtime_error naming the text it cannot convert.
std::string toCp932(const std::string& utf8);

// Writes all bytes or throws std::runtime_error naming the file and the reason.
void writeFile(const std::string& path, const Bytes& bytes);
void writeFile(const std::string& path, const std::string& bytes);
