/*
 * Works out the whole-number scale of a form's window and the rectangles its parts take. The
 * search goes downward one scale at a time, because the subtitle wraps to the window's width and
 * its height must be measured anew at each scale. FitTo() stores its result in framed_, which the
 * framed sizes and the windowed layout then use. A changed subtitle can change the height, so
 * sizes read before it are out of date.
 */
#include "platform/WindowScale.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/Subtitles.h"
#include "platform/WholeScale.h"

// Until FitTo() runs, the framed scale is the chosen one, fitting or not. The form is held by
// reference and must outlive this object.
WindowScale::WindowScale(const TForm& form, int chosen, std::function<int(int, int)> textHeight)
    : form_(form), chosen_(chosen), framed_(chosen), textHeight_(std::move(textHeight)) {}

bool WindowScale::SetSubtitle(const std::string& subtitle) {
    const std::string line = Subtitles::OnOneLine(subtitle);
    if (line == subtitle_) return false;
    subtitle_ = line;
    return true;
}

int WindowScale::lineHeight(int scale) const {
    if (subtitle_.empty() || form_.ClientWidth() <= 0) return 0;
    // Padding grows with the scale: a form 300 wide at scale 2 has pad 4 and wraps its text to
    // 592.
    const int pad = 2 * scale;
    return textHeight_(scale, std::max(1, form_.ClientWidth() * scale - 2 * pad)) + 2 * pad;
}

int WindowScale::FramedWidth() const { return form_.ClientWidth() * framed_; }

int WindowScale::FramedHeight() const { return form_.ClientHeight() * framed_ + lineHeight(framed_); }

int WindowScale::fits(int width, int height, int atMost) const {
    for (int s = atMost; s >= 1; --s)
        if (form_.ClientWidth() * s <= width && form_.ClientHeight() * s + lineHeight(s) <= height) return s;
    return 0;
}

// The search starts from chosen_, not framed_, so a window shrunk for one screen can grow back on
// a larger one.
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
    // A scale of 0 means nothing fits; the window is then framed at 1.
    if (std::max(scale, 1) == framed_) return false;
    framed_ = std::max(scale, 1);
    return true;
}

WindowScale::Layout WindowScale::LayOut(bool fullScreen, int windowWidth, int windowHeight) const {
    const int clientWidth = form_.ClientWidth(), clientHeight = form_.ClientHeight();
    Layout layout;
    layout.scale = framed_;
    int line = lineHeight(framed_);
    int left = 0, top = line;
    if (fullScreen) {
        // The picture alone gives the upper bound; the subtitle's line can only lower it.
        const int most = LargestWholeScale(clientWidth, clientHeight, windowWidth, windowHeight, INT_MAX);
        layout.scale = std::max(1, fits(windowWidth, windowHeight, most));
        line = lineHeight(layout.scale);
        // The caption's subtitle above the picture, the two centred together.
        left = (windowWidth - clientWidth * layout.scale) / 2;
        top = (windowHeight - clientHeight * layout.scale - line) / 2 + line;
    }
    const int right = left + clientWidth * layout.scale;
    layout.client = Rect(left, top, right, top + clientHeight * layout.scale);
    if (line > 0) {
        const int pad = 2 * layout.scale;
        layout.line = Rect(left, top - line, right, top);
        layout.text = Rect(left + pad, top - line + pad, right - pad, top - pad);
    }
    return layout;
}

TRect CentredClientArea(const TRect& area, int width, int height, const FrameMargins& frame) {
    const int outerWidth = width + frame.left + frame.right, outerHeight = height + frame.top + frame.bottom;
    // The offset never goes below 0, so a window too large for the area runs over its right and
    // bottom edges.
    const int left = area.Left + std::max(0, (area.Width() - outerWidth) / 2) + frame.left;
    const int top = area.Top + std::max(0, (area.Height() - outerHeight) / 2) + frame.top;
    return Rect(left, top, left + width, top + height);
}
