#include "platform/BitmapData.h"

#include <new>
#include <stdexcept>

void BitmapData::Reset(int width, int height, uint32_t pixel) {
    if (width <= 0 || height <= 0) {
        Clear();
        return;
    }
    try {
        pixels_.assign(size_t(width) * size_t(height), pixel);
    } catch (const std::bad_alloc&) {
        // Too large to hold: no bitmap at all rather than a half-made one.
        Clear();
        return;
    } catch (const std::length_error&) {
        Clear();
        return;
    }
    width_ = width;
    height_ = height;
}

void BitmapData::Adopt(int width, int height, std::vector<uint32_t>&& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) {
        Clear();
        return;
    }
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
}

void BitmapData::Clear() {
    // The memory goes too: a bitmap dropped is not kept at its old size.
    std::vector<uint32_t>().swap(pixels_);
    width_ = height_ = 0;
}
