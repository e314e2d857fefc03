#pragma once
// The pixels behind a TCanvas: width x height 32-bit pixels, top row first, rows one after
// another with nothing between them. Each pixel is 0xFFRRGGBB, the order Qt's
// QImage::Format_RGB32 keeps in memory, so a backend can show the pixels without a copy.
#include <cstddef>
#include <cstdint>
#include <vector>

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
