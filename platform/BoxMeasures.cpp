/*
 * Turns a box's scale and measured text sizes into the pixel distances LayOutBox works with, and
 * sizes and splits a subtitled button using one shared gap.
 */
#include "platform/BoxMeasures.h"

#include <algorithm>

namespace {
// Between a button's caption and its subtitle, and around both.
constexpr int Gap = 1;
}  // namespace

BoxMeasures::BoxMeasures(int k)
    : left(16 * k), top(16 * k), right(16 * k), bottom(12 * k), column(14 * k), row(16 * k), lines(4 * k), gap(6 * k), k_(k) {}

int BoxMeasures::ButtonWidth(int count, int widest) const {
    // The divisor is at least 1, so a box without buttons divides safely; at scale 1, three
    // buttons in 200 pixels get min(75, 168 / 3 - 6) = 50 each.
    return std::min(75 * k_, std::max(0, (widest - left - right) / std::max(1, count) - gap));
}

int BoxMeasures::TextsWidth(int captionWidth, int widest, int iconColumn) const {
    // LayOutBox adds the margins and icon column back, so they come off here to avoid counting
    // them twice.
    return std::max(0, std::min(captionWidth, widest) - left - right - iconColumn);
}

int BoxWrapWidth(int screenWidth) { return screenWidth > 0 ? screenWidth / 2 : 640; }

int TitleBarWidth(int captionWidth, int titleBarHeight) { return captionWidth + 4 * std::max(20, titleBarHeight) + 16; }

ButtonLines SubtitledButtonLines(const TRect& contents, int captionHeight, int subtitleHeight, int subtitleLineHeight) {
    const int total = captionHeight + Gap + subtitleHeight;
    // Lines taller than the contents start at their top and overrun only the bottom.
    const int top = contents.Top + std::max(0, (contents.Height() - total) / 2);
    const int subtitleTop = top + captionHeight + Gap;
    const int subtitleBottom = subtitleTop + std::max(subtitleLineHeight, contents.Bottom - subtitleTop);
    return {Rect(contents.Left, top, contents.Right, top + captionHeight),
            Rect(contents.Left, subtitleTop, contents.Right, subtitleBottom)};
}

void AddSubtitle(int& width, int& height, int subtitleWidth, int subtitleHeight) {
    height += subtitleHeight + Gap;
    width = std::max(width, subtitleWidth + 16);
}
