#include "BmpReader.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BitmapData.h"
#include "FileNames.h"
#include "Messages.h"
#include "SysUtils.h"

namespace {

// Neither side of a picture may exceed this, whatever the header says.
constexpr int64_t MaxSide = 16384;

constexpr uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_JPEG = 4, BI_PNG = 5,
                   BI_ALPHABITFIELDS = 6;

[[noreturn]] void invalid(const std::string& fileName, const std::string& reason) {
    throw EInvalidGraphic(Fill(Tr("BmpReader", "Cannot load picture \"%1\": the file is not a valid Windows bitmap (%2)."),
                               {fileName, reason}));
}

// Little-endian fields at offsets the caller has already checked against the size.
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
int32_t s32(const uint8_t* p) { return int32_t(u32(p)); }

// One colour channel of a bit-field pixel, widened to 8 bits by repeating its top bits
// (so 5 bits of 31 give 255, 16 gives 132).
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    explicit Channel(uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        bits = std::bit_width(m >> shift);
    }
    uint8_t operator()(uint32_t pixel) const {
        if (bits == 0) return 0;
        const uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8) return uint8_t(v >> (bits - 8));
        uint32_t out = 0;
        for (int have = 0; have < 8; have += bits) out |= (v << (8 - bits)) >> have;
        return uint8_t(out);
    }
};

struct Header {
    int64_t width = 0, height = 0;  // height positive; topDown says the row order
    bool topDown = false;
    int bitCount = 0;
    uint32_t compression = BI_RGB;
    uint32_t masks[3] = {0, 0, 0};
    std::vector<uint32_t> palette;
    size_t pixelStart = 0;
};

// `data` holds the file's first `size` bytes (all of it, or enough for every header field
// and colour table); `fileSize` is the whole file's.
Header readHeader(const uint8_t* data, size_t size, uint64_t fileSize, const std::string& fileName) {
    if (size < 14 + 12) invalid(fileName, Tr("BmpReader", "the file is too short to hold a bitmap header"));
    if (data[0] != 'B' || data[1] != 'M') invalid(fileName, Tr("BmpReader", "it does not begin with \"BM\""));
    const uint32_t offBits = u32(data + 10);
    const uint32_t headerSize = u32(data + 14);

    Header h;
    bool core = false;
    size_t afterHeader = 0;
    uint32_t clrUsed = 0;
    if (headerSize == 12) {
        core = true;
        h.width = u16(data + 18);
        h.height = u16(data + 20);
        h.bitCount = u16(data + 24);
        afterHeader = 14 + 12;
        if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 24)
            invalid(fileName, Fill(Tr("BmpReader", "%1 bits per pixel is not allowed in an OS/2 bitmap"), {std::to_string(h.bitCount)}));
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
        if (size < 14 + size_t(headerSize)) invalid(fileName, Tr("BmpReader", "the bitmap header is cut short"));
        const uint8_t* p = data + 14;
        h.width = s32(p + 4);
        const int64_t height = s32(p + 8);
        h.bitCount = u16(p + 14);
        h.compression = u32(p + 16);
        clrUsed = u32(p + 32);
        h.topDown = height < 0;
        h.height = height < 0 ? -height : height;
        afterHeader = 14 + size_t(headerSize);
        if (h.compression == BI_BITFIELDS || h.compression == BI_ALPHABITFIELDS) {
            // A plain info header keeps its masks just after it; the larger headers hold them.
            const uint8_t* m = p + 40;
            if (headerSize == 40) {
                const size_t maskBytes = h.compression == BI_ALPHABITFIELDS ? 16 : 12;
                if (size < afterHeader + maskBytes) invalid(fileName, Tr("BmpReader", "the colour masks are cut short"));
                afterHeader += maskBytes;
            }
            for (int i = 0; i < 3; ++i) h.masks[i] = u32(m + 4 * i);
        }
    } else {
        invalid(fileName, Fill(Tr("BmpReader", "unknown header size %1"), {std::to_string(headerSize)}));
    }

    if (h.width <= 0) invalid(fileName, Fill(Tr("BmpReader", "its width is %1"), {std::to_string(h.width)}));
    if (h.height == 0) invalid(fileName, Tr("BmpReader", "its height is 0"));
    if (h.width > MaxSide || h.height > MaxSide || h.width * h.height > MaxBitmapPixels)
        invalid(fileName, Fill(Tr("BmpReader", "its size %1 x %2 is larger than this program accepts"),
                               {std::to_string(h.width), std::to_string(h.height)}));

    switch (h.compression) {
    case BI_RGB:
        if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 &&
            h.bitCount != 32)
            invalid(fileName, Fill(Tr("BmpReader", "%1 bits per pixel is not allowed"), {std::to_string(h.bitCount)}));
        break;
    case BI_RLE8:
    case BI_RLE4:
        if (h.bitCount != (h.compression == BI_RLE8 ? 8 : 4))
            invalid(fileName, Fill(Tr("BmpReader", "run-length compression with %1 bits per pixel"), {std::to_string(h.bitCount)}));
        if (h.topDown) invalid(fileName, Tr("BmpReader", "a run-length compressed bitmap cannot be stored top-down"));
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        if (h.bitCount != 16 && h.bitCount != 32)
            invalid(fileName, Fill(Tr("BmpReader", "colour masks with %1 bits per pixel"), {std::to_string(h.bitCount)}));
        break;
    case BI_JPEG:
    case BI_PNG:
        invalid(fileName, Tr("BmpReader", "it holds an embedded JPEG or PNG picture, which this program does not read"));
    default:
        invalid(fileName, Fill(Tr("BmpReader", "unknown compression %1"), {std::to_string(h.compression)}));
    }
    if (h.compression == BI_RGB && h.bitCount == 16) {
        h.masks[0] = 0x7C00;
        h.masks[1] = 0x03E0;
        h.masks[2] = 0x001F;
    } else if (h.compression == BI_RGB && h.bitCount == 32) {
        h.masks[0] = 0x00FF0000;
        h.masks[1] = 0x0000FF00;
        h.masks[2] = 0x000000FF;
    }

    if (h.bitCount <= 8) {
        const uint32_t full = 1u << h.bitCount;
        uint32_t entries = core || clrUsed == 0 || clrUsed > full ? full : clrUsed;
        const size_t entrySize = core ? 3 : 4;
        // Some writers keep fewer entries than they claim: the start of the pixels says where the table ends.
        if (offBits > afterHeader && (offBits - afterHeader) / entrySize < entries)
            entries = uint32_t((offBits - afterHeader) / entrySize);
        if (size < afterHeader + entries * entrySize) invalid(fileName, Tr("BmpReader", "the colour table is cut short"));
        h.palette.reserve(entries);
        for (uint32_t i = 0; i < entries; ++i) {
            const uint8_t* e = data + afterHeader + i * entrySize;
            h.palette.push_back(Pixel::Opaque(e[2], e[1], e[0]));
        }
        afterHeader += entries * entrySize;
    }

    // Some writers leave the offset 0: the pixels then follow the colour table.
    h.pixelStart = offBits == 0 ? afterHeader : offBits;
    if (offBits != 0 && offBits < 14 + std::min<uint32_t>(headerSize, 40))
        invalid(fileName, Fill(Tr("BmpReader", "the pixel data offset %1 lies inside the header"), {std::to_string(offBits)}));
    if (h.pixelStart > fileSize)
        invalid(fileName, Fill(Tr("BmpReader", "the pixel data offset %1 lies beyond the end of the file"), {std::to_string(offBits)}));
    return h;
}

// Palette lookup: an index past the colour table shows black.
uint32_t paletteColour(const std::vector<uint32_t>& palette, unsigned index) {
    return index < palette.size() ? palette[index] : Pixel::Opaque(0, 0, 0);
}

[[noreturn]] void cannotOpen(const std::string& fileName, const std::string& reason) {
    throw EFOpenError(Fill(Tr("BmpReader", "Cannot load picture \"%1\": %2."), {fileName, reason}));
}

// The system's reason is taken before anything else can change errno.
[[noreturn]] void cannotRead(const std::string& fileName, int err) {
    const std::string reason = std::strerror(err);
    cannotOpen(fileName, Fill(Tr("BmpReader", "the file cannot be read (%1)"), {reason}));
}

// The bytes of a picture: all in memory, or read from an open file a row at a time.
struct Source {
    const uint8_t* data = nullptr;
    int fd = -1;
    uint64_t size = 0;
    const std::string& fileName;
    std::vector<uint8_t> row;

    // `length` bytes at `offset`, which the caller has checked lie inside the file.
    const uint8_t* bytes(uint64_t offset, size_t length) {
        if (data) return data + offset;
        row.resize(length);
        size_t done = 0;
        while (done < length) {
            const ssize_t n = ::pread(fd, row.data() + done, length - done, off_t(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) cannotRead(fileName, errno);
            if (n == 0) invalid(fileName, Tr("BmpReader", "the pixel data is cut short"));  // shrank while we read
            done += size_t(n);
        }
        return row.data();
    }
};

// Where the rows of an uncompressed picture lie, and how much of each the kept part needs.
struct RowLayout {
    int64_t rowBits, stride;
    size_t keptBytes;
    RowLayout(const Header& h, int keptWidth)
        : rowBits(h.width * h.bitCount), stride((rowBits + 31) / 32 * 4),
          keptBytes(size_t((int64_t(keptWidth) * h.bitCount + 7) / 8)) {}
    // The padding after the last row may be missing; the pixels themselves must all be there.
    int64_t needed(const Header& h) const { return stride * (h.height - 1) + (rowBits + 7) / 8; }
    // Row y of the picture, counted from its top.
    uint64_t offset(const Header& h, int64_t y) const {
        return h.pixelStart + uint64_t(stride * (h.topDown ? y : h.height - 1 - y));
    }
};

void decodeUncompressed(const Header& h, Source& src, DecodedBitmap& out) {
    const RowLayout rows(h, out.Width);
    const int64_t needed = rows.needed(h);
    const int64_t available = int64_t(src.size - h.pixelStart);
    if (available < needed)
        invalid(src.fileName, Fill(Tr("BmpReader", "the pixel data is cut short: %1 bytes needed, %2 present"),
                                   {std::to_string(needed), std::to_string(available)}));

    const int w = out.Width;
    out.Pixels.resize(size_t(out.Width) * size_t(out.Height));
    const Channel r(h.masks[0]), g(h.masks[1]), b(h.masks[2]);
    for (int64_t y = 0; y < out.Height; ++y) {
        const uint8_t* row = src.bytes(rows.offset(h, y), rows.keptBytes);
        uint32_t* dst = out.Pixels.data() + y * w;
        switch (h.bitCount) {
        case 1:
            for (int x = 0; x < w; ++x) dst[x] = paletteColour(h.palette, (row[x >> 3] >> (7 - (x & 7))) & 1);
            break;
        case 4:
            for (int x = 0; x < w; ++x) dst[x] = paletteColour(h.palette, (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF);
            break;
        case 8:
            for (int x = 0; x < w; ++x) dst[x] = paletteColour(h.palette, row[x]);
            break;
        case 16:
            for (int x = 0; x < w; ++x) {
                const uint32_t v = u16(row + 2 * x);
                dst[x] = Pixel::Opaque(r(v), g(v), b(v));
            }
            break;
        case 24:
            for (int x = 0; x < w; ++x) dst[x] = Pixel::Opaque(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            break;
        case 32:
            for (int x = 0; x < w; ++x) {
                const uint32_t v = u32(row + 4 * x);
                dst[x] = Pixel::Opaque(r(v), g(v), b(v));
            }
            break;
        }
    }
}

// Run-length data: runs and absolute runs that overrun their row are clipped there,
// a stream that ends early or moves past the picture leaves the rest unwritten, and
// unwritten pixels show palette entry 0, as an 8-bit decode of the same stream would.
// Only pixels of the kept part are visited, so a stream that claims a huge picture costs
// no more than its own length and the kept part.
void decodeRle(const Header& h, const uint8_t* data, size_t size, DecodedBitmap& out) {
    const bool four = h.compression == BI_RLE4;
    out.Pixels.assign(size_t(out.Width) * size_t(out.Height), paletteColour(h.palette, 0));
    const int64_t keptW = out.Width, keptH = out.Height, height = h.height;
    int64_t x = 0, y = 0;  // y counts rows from the bottom, as the stream does
    // How far along the current row pixels are kept (0 on rows outside the kept part).
    auto rowEnd = [&] { return y < height && height - 1 - y < keptH ? keptW : 0; };
    auto put = [&](unsigned index) {
        out.Pixels[size_t((height - 1 - y) * keptW + x)] = paletteColour(h.palette, index);
        ++x;
    };
    size_t pos = h.pixelStart;
    while (pos + 1 < size && y < height) {
        const unsigned count = data[pos], value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            const unsigned first = four ? value >> 4 : value, second = four ? value & 0xF : value;
            const unsigned n = unsigned(std::clamp<int64_t>(rowEnd() - x, 0, count));
            for (unsigned i = 0; i < n; ++i) put(i & 1 ? second : first);
            x += count - n;
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta
            if (pos + 1 >= size) break;
            x += data[pos];
            y += data[pos + 1];
            pos += 2;
        } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
            const size_t bytes = four ? (value + 1) / 2 : value;
            const size_t have = std::min(bytes, size - pos);
            const unsigned n = unsigned(std::clamp<int64_t>(rowEnd() - x, 0, value));
            for (unsigned i = 0; i < n; ++i) {
                const size_t at = four ? i / 2 : i;
                if (at >= have) break;
                const uint8_t byte = data[pos + at];
                put(four ? (i & 1 ? byte & 0xF : byte >> 4) : byte);
            }
            x += value - n;
            pos += bytes + (bytes & 1);
        }
    }
}

}  // namespace

namespace {

DecodedBitmap decode(const Header& h, Source& src, int keptSide) {
    DecodedBitmap out;
    out.FullWidth = int(h.width);
    out.FullHeight = int(h.height);
    out.Width = int(std::clamp<int64_t>(h.width, 1, keptSide));
    out.Height = int(std::clamp<int64_t>(h.height, 1, keptSide));
    if (h.compression == BI_RLE8 || h.compression == BI_RLE4)
        decodeRle(h, src.data, size_t(src.size), out);
    else
        decodeUncompressed(h, src, out);
    return out;
}

// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Files up to this size are read whole; a larger one only in the rows that are kept.
constexpr int64_t ReadWholeUpTo = int64_t(4) << 20;
// Enough for the largest header, its colour masks and a full colour table.
constexpr size_t HeaderBytes = 4096;

}  // namespace

DecodedBitmap DecodeBmp(const uint8_t* data, size_t size, const std::string& fileName, int keptSide) {
    const Header h = readHeader(data, size, size, fileName);
    Source src{data, -1, size, fileName, {}};
    return decode(h, src, keptSide);
}

std::vector<BmpByteRange> BmpFileReads(const uint8_t* head, size_t headSize, uint64_t fileSize, int keptSide) {
    if (int64_t(fileSize) <= ReadWholeUpTo) return {{0, fileSize}};
    std::vector<BmpByteRange> reads{{0, std::min<uint64_t>(HeaderBytes, fileSize)}};
    try {
        const Header h = readHeader(head, std::min(headSize, HeaderBytes), fileSize, {});
        if (h.compression == BI_RLE8 || h.compression == BI_RLE4) return reads;  // refused after the header
        const int keptWidth = int(std::clamp<int64_t>(h.width, 1, keptSide));
        const int64_t keptHeight = std::clamp<int64_t>(h.height, 1, keptSide);
        const RowLayout rows(h, keptWidth);
        if (int64_t(fileSize - h.pixelStart) < rows.needed(h)) return reads;  // refused as cut short
        for (int64_t y = 0; y < keptHeight; ++y) {
            const uint64_t at = rows.offset(h, y);
            reads.push_back({at, at + rows.keptBytes});
        }
    } catch (const Exception&) {
        // A header the reader refuses: it reads no further.
    }
    return reads;
}

DecodedBitmap LoadBmpFile(const std::string& path, int keptSide) {
    const std::string fileName = ResolveFileName(path);
    // Non-blocking, so a named pipe dropped in place of a picture cannot hang the open.
    FileDescriptor file{::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) cannotOpen(fileName, Tr("BmpReader", "the file does not exist"));
        cannotOpen(fileName, Fill(Tr("BmpReader", "the file cannot be opened (%1)"), {std::strerror(error)}));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) cannotRead(fileName, errno);
    if (S_ISDIR(info.st_mode)) cannotOpen(fileName, Tr("BmpReader", "it is a folder, not a file"));
    if (!S_ISREG(info.st_mode)) cannotOpen(fileName, Tr("BmpReader", "it is not a regular file"));
    // Headers, a full colour table and the largest picture accepted at 32 bits a pixel.
    constexpr int64_t largest = 14 + 124 + 16 + 256 * 4 + MaxBitmapPixels * 4;
    if (info.st_size > largest)
        invalid(fileName, Fill(Tr("BmpReader", "the file is %1 bytes, larger than any picture this program accepts"),
                               {std::to_string(info.st_size)}));

    if (info.st_size > ReadWholeUpTo) {
        std::vector<uint8_t> head(HeaderBytes);
        size_t done = 0;
        while (done < head.size()) {
            const ssize_t n = ::pread(file.fd, head.data() + done, head.size() - done, off_t(done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) cannotRead(fileName, errno);
            if (n == 0) break;
            done += size_t(n);
        }
        const Header h = readHeader(head.data(), done, uint64_t(info.st_size), fileName);
        // A run-length stream must be read from its start to reach the top rows.
        if (h.compression == BI_RLE8 || h.compression == BI_RLE4)
            invalid(fileName, Fill(Tr("BmpReader", "its run-length data of %1 bytes is larger than this program accepts"),
                                   {std::to_string(info.st_size)}));
        Source src{nullptr, file.fd, uint64_t(info.st_size), fileName, {}};
        return decode(h, src, keptSide);
    }

    std::vector<uint8_t> bytes(size_t(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) cannotRead(fileName, errno);
        if (n == 0) break;  // shrank while we read: decode what is there
        done += size_t(n);
    }
    bytes.resize(done);
    return DecodeBmp(bytes.data(), bytes.size(), fileName, keptSide);
}
