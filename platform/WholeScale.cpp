/*
 * The smaller of the two axis quotients decides: 640 × 480 in 1920 × 1080 gives min(3, 2) = 2.
 */
#include "platform/WholeScale.h"

#include <algorithm>

int LargestWholeScale(int width, int height, int areaWidth, int areaHeight, int atMost) {
    if (width <= 0 || height <= 0 || atMost <= 1) return 1;
    const int n = std::min(std::max(areaWidth, 0) / width, std::max(areaHeight, 0) / height);
    return std::clamp(n, 1, atMost);
}
