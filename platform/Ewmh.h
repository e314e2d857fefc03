#pragma once
// What an X11 window manager tells by its protocol (EWMH), read from plain property values:
// the backend asks the X server for the properties and leaves the decisions to these.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/WindowScale.h"

namespace Ewmh {

// The frame's widths from _NET_FRAME_EXTENTS: four CARDINALs left, right, top, bottom. None
// where there are not four, or where one is as wide as a screen (4096) or wider.
std::optional<FrameMargins> FrameOf(const std::vector<uint32_t>& extents);

// Whether a window manager runs: the root window's _NET_SUPPORTING_WM_CHECK names its check
// window, whose own names itself (a stale property of one that has ended names a window that
// is gone). checkOf reads a window's property, which names a window where it holds one
// value, not 0; the check window's is read only where the root names one.
bool ManagerRuns(uint32_t root, const std::function<std::vector<uint32_t>(uint32_t window)>& checkOf);

// Whether _NET_SUPPORTED (the root's list of atoms) names `atom`; never for the atom None (0).
bool Supports(const std::vector<uint32_t>& supported, uint32_t atom);

// How long a window manager is given to answer _NET_REQUEST_FRAME_EXTENTS: each look is a
// round trip, so a short wait costs little, and one that never answers costs only the wait.
constexpr std::chrono::milliseconds FrameAnswerWait{500};
constexpr std::chrono::milliseconds FrameAnswerPoll{2};

// Reads the answer (the window's _NET_FRAME_EXTENTS) until it holds a frame, or until `wait`
// has passed since the first reading: the frame, or none.
std::optional<FrameMargins> AwaitFrame(const std::function<std::vector<uint32_t>()>& read,
                                       std::chrono::milliseconds wait = FrameAnswerWait);

}  // namespace Ewmh
