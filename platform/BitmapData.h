#pragma once
// The pixels behind a TCanvas: width x height 32-bit pixels, top row first, rows one after
// another with nothing between them. Each pixel is opaque, in the order its backend shows
// without a copy: 0xFFRRGGBB, as Qt's QImage::Format_RGB32 keeps it in memory, or, where the
// build defines PORONEKA_PIXELS_RGBA, 0xFFBBGGRR: red, green, blue and alpha in memory order,
// as a browser's canvas takes them. Pixel:: makes and reads them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pixel {
#ifdef PORONEKA_PIXELS_RGBA
constexpr int RedShift = 0, BlueShift = 16;
#else
constexpr int RedShift = 16, BlueShift = 0;
#endif
constexpr uint32_t Opaque(uint8_t r, uint8_t g, uint8_t b) {
    return 0xFF000000u | (uint32_t(r) << RedShift) | (uint32_t(g) << 8) | (uint32_t(b) << BlueShift);
}
constexpr uint8_t Red(uint32_t p) { return uint8_t(p >> RedShift); }
constexpr uint8_t Green(uint32_t p) { return uint8_t(p >> 8); }
constexpr uint8_t Blue(uint32_t p) { return uint8_t(p >> BlueShift); }
}  // namespace Pixel

class BitmapData {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    uint32_t* Bits() { return pixels_.data(); }
    const uint32_t* Bits() const { return pixels_.data(); }
    uint32_t* Row(int y) { return pixels_.data() + size_t(y) * size_t(width_); }
    const uint32_t* Row(int y) const { return pixels_.data() + size_t(y) * size_t(width_); }

    // A bitmap of width x height pixels of one colour, in the memory it already has where
    // that is enough; an empty one when either side is 0 or less, or the memory is not there.
    void Reset(int width, int height, uint32_t pixel);
    // Takes `pixels` (width x height, top row first) as its own, without a copy.
    // Sizes that do not match the pixels give an empty bitmap.
    void Adopt(int width, int height, std::vector<uint32_t>&& pixels);
    void Clear();

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};
