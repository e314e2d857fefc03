#pragma once
// Counts general flashes in a sequence of frames, as the common photosensitivity guideline
// defines them: a flash is a pair of opposing changes in relative luminance of at least 0.1
// (a tenth of the maximum, 1.0) where the darker state is below 0.8, and it is a general flash
// when the area that changes at once covers at least a quarter of the picture.
//
// Every pixel is followed on its own: it makes a change once its luminance has moved at least
// 0.1 away from the extreme it reached since its last change, so a slow fade counts as well
// as a jump. A frame makes a general change when at least a quarter of the pixels change on
// it; each two general changes within a window are one flash. Changes in different places,
// and a step that is never undone, count as halves of flashes too: the count errs towards more.
// A change that reaches its pixels over several frames (a spreading fade) is seen piece by
// piece; the screen of this program changes only by whole draws between frames.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/Graphics.h"
#include "platform/BitmapData.h"

// Relative luminance of an 8-bit sRGB colour, from 0 (black) to 1 (white).
inline double RelativeLuminance(TColor c) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[size_t(v)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return 0.2126 * linear[GetRValue(c)] + 0.7152 * linear[GetGValue(c)] + 0.0722 * linear[GetBValue(c)];
}

class FlashMeter {
public:
    static constexpr double Change = 0.1;    // the least change that counts
    static constexpr double DarkBelow = 0.8;  // the darker state must lie below this
    static constexpr double Share = 0.25;    // the least share of the picture

    // window: frames in one second (64 for a tick every 15.625 ms).
    FlashMeter(int width, int height, int window)
        : width_(width), height_(height), window_(window), pixels_(size_t(width) * size_t(height)) {
        if (width <= 0 || height <= 0 || window < 2) throw std::invalid_argument("FlashMeter: bad size or window");
        lo_.resize(pixels_);
        hi_.resize(pixels_);
        last_.resize(pixels_);
        dir_.assign(pixels_, 0);
    }

    // Adds the next frame: luminance of each pixel, row by row.
    void add(const std::vector<double>& luminance) {
        if (luminance.size() != pixels_) throw std::invalid_argument("FlashMeter: frame of the wrong size");
        size_t changed = 0;
        for (size_t p = 0; p < pixels_; ++p) {
            const double l = luminance[p];
            if (frames_ == 0) {
                lo_[p] = hi_[p] = last_[p] = l;
                continue;
            }
            if (l == last_[p]) continue;  // an unchanged pixel neither changes nor moves its extremes
            last_[p] = l;
            bool change = false;
            if (dir_[p] >= 0) {  // rising or not yet moved: watch for a fall from the peak
                hi_[p] = std::max(hi_[p], l);
                if (hi_[p] - l >= Change && l < DarkBelow) {
                    dir_[p] = -1;
                    change = true;
                }
            }
            if (!change && dir_[p] <= 0) {  // falling or not yet moved: watch for a rise from the trough
                lo_[p] = std::min(lo_[p], l);
                if (l - lo_[p] >= Change && lo_[p] < DarkBelow) {
                    dir_[p] = 1;
                    change = true;
                }
            }
            if (change) {
                lo_[p] = hi_[p] = l;
                ++changed;
            }
        }
        const bool general = double(changed) >= Share * double(pixels_);
        recent_.push_back(general);
        inWindow_ += general;
        if (int(recent_.size()) > window_) {
            inWindow_ -= recent_.front();
            recent_.pop_front();
        }
        ++frames_;
        const int flashes = inWindow_ / 2;
        perWindow_.push_back(flashes);
        most_ = std::max(most_, flashes);
    }

    // Adds a picture as a frame (its size must be the meter's).
    void add(const TCanvas& frame) {
        if (frame.Width() != width_ || frame.Height() != height_)
            throw std::invalid_argument("FlashMeter: frame of the wrong size");
        std::vector<double> l(pixels_);
        const BitmapData& image = frame.Data();
        for (int y = 0; y < height_; ++y) {
            const uint32_t* row = image.Row(y);  // 0xFFRRGGBB each
            for (int x = 0; x < width_; ++x)
                l[size_t(y) * size_t(width_) + size_t(x)] =
                    RelativeLuminance(RGBColor(uint8_t(row[x] >> 16), uint8_t(row[x] >> 8), uint8_t(row[x])));
        }
        add(l);
    }

    // The most general flashes in any window of frames seen so far (windows cut short by the
    // start of the sequence included).
    int mostInAnyWindow() const { return most_; }
    // General flashes in the window ending at each frame, in order.
    const std::vector<int>& perWindow() const { return perWindow_; }
    int frames() const { return frames_; }

private:
    int width_, height_, window_;
    size_t pixels_;
    std::vector<double> lo_, hi_;    // trough and peak since the pixel's last change
    std::vector<double> last_;       // its luminance on the frame before
    std::vector<int8_t> dir_;        // its last change: 1 rise, -1 fall, 0 none yet
    std::deque<bool> recent_;        // whether each frame of the window made a general change
    int inWindow_ = 0;               // general changes within the window
    std::vector<int> perWindow_;
    int frames_ = 0;
    int most_ = 0;
};
