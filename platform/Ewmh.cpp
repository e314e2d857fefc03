/*
 * Interprets window manager properties handed over as plain numbers, with callbacks doing the
 * reading, so nothing here talks to the X server. AwaitFrame polls its callback and lets FrameOf
 * judge each answer.
 */
#include "platform/Ewmh.h"

#include <algorithm>
#include <thread>

namespace Ewmh {

std::optional<FrameMargins> FrameOf(const std::vector<uint32_t>& extents) {
    // A frame is never wider than a screen.
    if (extents.size() != 4 || std::any_of(extents.begin(), extents.end(), [](uint32_t width) { return width >= 4096; }))
        return std::nullopt;
    // The property's second and third values change places: {1, 2, 30, 4} becomes {1, 30, 2, 4}.
    return FrameMargins{int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])};
}

namespace {
// The window a window-typed property names; 0 (None) for none.
uint32_t windowNamed(const std::vector<uint32_t>& property) { return property.size() == 1 ? property[0] : 0; }
}  // namespace

bool ManagerRuns(uint32_t root, const std::function<std::vector<uint32_t>(uint32_t window)>& checkOf) {
    const uint32_t check = windowNamed(checkOf(root));
    return check != 0 && windowNamed(checkOf(check)) == check;
}

bool Supports(const std::vector<uint32_t>& supported, uint32_t atom) {
    return atom != 0 && std::find(supported.begin(), supported.end(), atom) != supported.end();
}

std::optional<FrameMargins> AwaitFrame(const std::function<std::vector<uint32_t>()>& read, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (std::optional<FrameMargins> frame = FrameOf(read())) return frame;
        // Tested after the reading, so even a zero wait reads once, and the last sleep is followed
        // by one more look.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(FrameAnswerPoll);
    }
}

}  // namespace Ewmh
