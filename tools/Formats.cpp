/*
 * Bitmaps and icons are assembled byte by byte in memory, text is converted to CP932, and either
 * can then be written out. Both image writers use the same little-endian helpers and info header,
 * and store rows from the bottom up. Palette matching is shared by the icon writer and the
 * quantiser, which treat alpha below 128 as transparent. Failures of conversion, file access or
 * icon dimensions are thrown as std::runtime_error.
 */
#include "Formats.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace {

// Writes the low byte first whatever the host's byte order, and drops anything above 16 bits:
// 0x1234 becomes 34 12.
void put16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void put32(Bytes& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void putInfoHeader(Bytes& b, int width, int height, int bits, uint32_t imageSize, uint32_t colours)
{
    // The header's own size, which the fields written here must add up to. A positive height means
    // the bottom row comes first, as both callers write it.
    put32(b, 40);
    put32(b, uint32_t(width));
    put32(b, uint32_t(height));
    put16(b, 1);
    put16(b, uint32_t(bits));
    put32(b, 0);          // BI_RGB
    put32(b, imageSize);
    put32(b, 3780);       // 96 dpi
    put32(b, 3780);
    put32(b, colours);
    put32(b, 0);
}

int nearest(QRgb p, const std::vector<uint32_t>& palette)
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        // The palette value is converted to long before subtracting; in unsigned arithmetic a
        // negative difference would wrap.
        const long dr = qRed(p) - long((palette[i] >> 16) & 255);
        const long dg = qGreen(p) - long((palette[i] >> 8) & 255);
        const long db = qBlue(p) - long(palette[i] & 255);
        // Weighted as the eye sees it, green counting most.
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // A negative distance means nothing has been compared yet. Ties keep the earlier entry,
        // and an empty palette yields 0.
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

}  // namespace

Bytes bmpBytes(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // Rows are padded to a multiple of four bytes: width 150 needs 450 bytes and gets 452.
    const uint32_t stride = uint32_t((w * 3 + 3) & ~3);
    const uint32_t pixels = stride * uint32_t(h);
    Bytes b;
    b.reserve(54 + pixels);
    b.push_back('B');
    b.push_back('M');
    // The pixels start after 14 bytes of file header and 40 of info header.
    put32(b, 54 + pixels);
    put32(b, 0);
    put32(b, 54);
    putInfoHeader(b, w, h, 24, pixels, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The format stores blue first.
            b.push_back(uint8_t(qBlue(line[x])));
            b.push_back(uint8_t(qGreen(line[x])));
            b.push_back(uint8_t(qRed(line[x])));
        }
        for (uint32_t pad = uint32_t(w * 3); pad < stride; ++pad)
            b.push_back(0);
    }
    return b;
}

QImage quantised(const QImage& source, const std::vector<uint32_t>& palette)
{
    // Unpremultiplied pixels are needed here, so that half-transparent ones are matched by their
    // true colour.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128) {
                line[x] = qRgba(0, 0, 0, 0);
            } else {
                // The palette must not be empty once an opaque pixel turns up, as index 0 is read
                // even then.
                const uint32_t c = palette[size_t(nearest(line[x], palette))];
                line[x] = qRgba(int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255), 255);
            }
        }
    }
    return image;
}

Bytes icoBytes(const QImage& source, const std::vector<uint32_t>& palette)
{
    // The sizes and offsets below are fixed numbers that hold for exactly this shape.
    if (source.width() != 32 || source.height() != 32 || palette.size() != 16)
        throw std::runtime_error("the icon must be 32 x 32 with a 16-colour palette");
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Two pixels share a byte, so a row takes 16 bytes; the mask takes one bit per pixel, or 4
    // bytes. Both are multiples of four and need no padding. The total comes to 744 bytes.
    const uint32_t xorSize = 32 * 16, andSize = 32 * 4;
    const uint32_t imageSize = 40 + 16 * 4 + xorSize + andSize;

    Bytes b;
    put16(b, 0);
    put16(b, 1);   // icon
    put16(b, 1);   // one image
    b.push_back(32);
    b.push_back(32);
    b.push_back(16);
    b.push_back(0);
    put16(b, 1);
    put16(b, 4);
    put32(b, imageSize);
    // The image data follows the 6-byte header and one 16-byte directory entry.
    put32(b, 6 + 16);

    // The height counts the colour rows and the mask rows together.
    putInfoHeader(b, 32, 64, 4, xorSize + andSize, 16);
    for (uint32_t c : palette) {
        b.push_back(uint8_t(c & 255));
        b.push_back(uint8_t((c >> 8) & 255));
        b.push_back(uint8_t((c >> 16) & 255));
        b.push_back(0);
    }
    for (int y = 31; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < 32; x += 2) {
            // Transparent pixels take entry 0. Classic icon drawing XORs the colour onto the
            // masked screen, so that entry has to be black for them to vanish.
            auto index = [&](QRgb p) { return qAlpha(p) < 128 ? 0 : nearest(p, palette); };
            // The left pixel goes in the high half: indices 3 and 10 give 0x3A.
            b.push_back(uint8_t(index(line[x]) << 4 | index(line[x + 1])));
        }
    }
    for (int y = 31; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int byte = 0; byte < 4; ++byte) {
            uint8_t bits = 0;
            // The highest bit is the leftmost pixel, and a set bit lets the background through:
            // byte 1, bit 2 is pixel 10, with value 0x20.
            for (int bit = 0; bit < 8; ++bit)
                if (qAlpha(line[byte * 8 + bit]) < 128)
                    bits |= uint8_t(0x80 >> bit);
            b.push_back(bits);
        }
    }
    return b;
}

std::string toCp932(const std::string& utf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == iconv_t(-1))
        throw std::runtime_error(std::string("iconv cannot convert UTF-8 to CP932: ") + std::strerror(errno));
    // A CP932 character takes at most two bytes and a UTF-8 one at least one, so double the input
    // length is enough.
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    const size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    // Saved at once, because iconv_close() may overwrite errno.
    const int err = errno;
    iconv_close(cd);
    if (r == size_t(-1))
        throw std::runtime_error("cannot write \"" + utf8 + "\" in CP932: " + std::strerror(err));
    // outLeft is the unused tail: a 3-byte kana gets a buffer of 10, leaves 8 and ends up as 2
    // bytes.
    out.resize(out.size() - outLeft);
    return out;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
    const size_t n = std::fwrite(bytes.data(), 1, bytes.size(), f);
    const int err = errno;
    // fclose() stands first so that the file is closed even after a short write. Its result
    // matters too, since buffered data may fail to reach the disk until then.
    if (std::fclose(f) != 0 || n != bytes.size())
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(err));
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    writeFile(path, std::string(bytes.begin(), bytes.end()));
}
