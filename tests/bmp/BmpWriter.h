#pragma once
// Builds Windows bitmap files byte by byte, so each test states exactly what the file holds.
#include <cstdint>
#include <string>
#include <vector>

namespace bmp {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

enum class Header { Core = 12, Info = 40, V4 = 108, V5 = 124 };

struct File {
    Header header = Header::Info;
    int32_t width = 0;
    int32_t height = 0;  // negative: rows stored top row first
    uint16_t bitCount = 24;
    uint32_t compression = 0;  // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields
    std::vector<uint32_t> palette = {};  // 0xRRGGBB entries
    uint32_t clrUsed = 0;
    std::vector<uint32_t> masks = {};  // red, green, blue; after a plain header or inside V4/V5
    Bytes pixels = {};            // stored exactly as given
    int64_t offBits = -1;         // -1: just after the colour table
};

inline Bytes encode(const File& f) {
    Bytes info;
    const uint32_t headerSize = uint32_t(f.header);
    put32(info, headerSize);
    if (f.header == Header::Core) {
        put16(info, uint32_t(f.width));
        put16(info, uint32_t(f.height));
        put16(info, 1);
        put16(info, f.bitCount);
    } else {
        put32(info, uint32_t(f.width));
        put32(info, uint32_t(f.height));
        put16(info, 1);
        put16(info, f.bitCount);
        put32(info, f.compression);
        put32(info, uint32_t(f.pixels.size()));
        put32(info, 3780);
        put32(info, 3780);
        put32(info, f.clrUsed);
        put32(info, 0);
        if (f.header != Header::Info) {
            for (size_t i = 0; i < 3; ++i) put32(info, i < f.masks.size() ? f.masks[i] : 0);
            put32(info, 0);             // alpha mask
            put32(info, 0x73524742);    // "sRGB"
            info.resize(headerSize, 0);  // end points, gamma and the V5 extras
        } else {
            for (uint32_t m : f.masks) put32(info, m);
        }
    }
    for (uint32_t c : f.palette) {
        info.push_back(uint8_t(c));
        info.push_back(uint8_t(c >> 8));
        info.push_back(uint8_t(c >> 16));
        if (f.header != Header::Core) info.push_back(0);
    }
    Bytes out{'B', 'M'};
    const uint32_t natural = uint32_t(14 + info.size());
    put32(out, uint32_t(14 + info.size() + f.pixels.size()));
    put32(out, 0);
    put32(out, f.offBits < 0 ? natural : uint32_t(f.offBits));
    out.insert(out.end(), info.begin(), info.end());
    out.insert(out.end(), f.pixels.begin(), f.pixels.end());
    return out;
}

// Packs one row per entry of `rows` (top row first), each value `bits` wide, into the
// bottom-up (or top-down) layout with rows padded to 4 bytes.
inline Bytes packRows(const std::vector<std::vector<uint32_t>>& rows, int bits, bool topDown = false) {
    Bytes out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[topDown ? i : rows.size() - 1 - i];
        Bytes packed;
        if (bits < 8) {
            packed.assign((row.size() * bits + 7) / 8, 0);
            for (size_t x = 0; x < row.size(); ++x) {
                const size_t bit = x * bits;
                packed[bit / 8] |= uint8_t(row[x] << (8 - bits - bit % 8));
            }
        } else {
            for (uint32_t v : row)
                for (int byte = 0; byte < bits / 8; ++byte) packed.push_back(uint8_t(v >> (8 * byte)));
        }
        while (packed.size() % 4) packed.push_back(0);
        out.insert(out.end(), packed.begin(), packed.end());
    }
    return out;
}

}  // namespace bmp
