#include "platform/WindowScale.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/WholeScale.h"

WindowScale::WindowScale(const TForm& form, int chosen, std::function<int(int)> lineHeight)
    : form_(form), chosen_(chosen), framed_(chosen), lineHeight_(std::move(lineHeight)) {}

int WindowScale::FramedWidth() const { return form_.ClientWidth() * framed_; }

int WindowScale::FramedHeight() const { return form_.ClientHeight() * framed_ + lineHeight_(framed_); }

int WindowScale::fits(int width, int height, int atMost) const {
    for (int s = atMost; s >= 1; --s)
        if (form_.ClientWidth() * s <= width && form_.ClientHeight() * s + lineHeight_(s) <= height) return s;
    return 0;
}

bool WindowScale::FitTo(int areaWidth, int areaHeight, int frameWidth, int frameHeight, bool say) {
    if (form_.ClientWidth() <= 0 || form_.ClientHeight() <= 0) return false;
    // A window larger than the screen would hide its lower buttons.
    const int scale = fits(areaWidth - frameWidth, areaHeight - frameHeight, chosen_);
    const std::string width = std::to_string(areaWidth), height = std::to_string(areaHeight);
    if (!say) {
    } else if (scale == 0)
        std::fprintf(stderr, "poroneka: %s\n",
                     Fill(Tr("Window", "the window does not fit on the screen (%1 × %2), even at scale 1"), {width, height}).c_str());
    else if (scale < chosen_)
        std::fprintf(stderr, "poroneka: %s\n",
                     Fill(Tr("Window", "the window at scale %1 does not fit on the screen (%2 × %3); it is shown at scale %4"),
                          {std::to_string(chosen_), width, height, std::to_string(scale)})
                         .c_str());
    if (std::max(scale, 1) == framed_) return false;
    framed_ = std::max(scale, 1);
    return true;
}

WindowScale::Layout WindowScale::LayOut(bool fullScreen, int windowWidth, int windowHeight) const {
    const int clientWidth = form_.ClientWidth(), clientHeight = form_.ClientHeight();
    Layout layout;
    layout.scale = framed_;
    int line = lineHeight_(framed_);
    int left = 0, top = line;
    if (fullScreen) {
        const int most = LargestWholeScale(clientWidth, clientHeight, windowWidth, windowHeight, INT_MAX);
        layout.scale = std::max(1, fits(windowWidth, windowHeight, most));
        line = lineHeight_(layout.scale);
        // The caption's subtitle above the picture, the two centred together.
        left = (windowWidth - clientWidth * layout.scale) / 2;
        top = (windowHeight - clientHeight * layout.scale - line) / 2 + line;
    }
    const int right = left + clientWidth * layout.scale;
    layout.client = Rect(left, top, right, top + clientHeight * layout.scale);
    if (line > 0) layout.line = Rect(left, top - line, right, top);
    return layout;
}
