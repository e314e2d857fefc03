/*
 * Holds one choice for the whole process and hands out copies; a scale outside the range is
 * clamped when stored, so 0 becomes 1.
 */
#include "platform/WindowChoice.h"

#include <algorithm>

namespace {
WindowChoice& windowChoice() {
    static WindowChoice choice;
    return choice;
}
}  // namespace

void SetWindowChoice(const WindowChoice& choice) {
    windowChoice() = choice;
    windowChoice().scale = std::clamp(choice.scale, 1, MaxWindowScale);
}

WindowChoice CurrentWindowChoice() { return windowChoice(); }
