#pragma once
// How large a form's window is drawn: every control, text and box at one whole-number scale
// of the form's own pixels. The framed window takes the player's chosen scale, or the largest
// below it at which it fits the screen's available area, frame and title bar included; in full
// screen the largest that fits the screen. The caption's subtitle, where there is one, has a
// line of its own above the client area, as high as the backend's text needs at each scale.
#include <functional>
#include <string>

#include "platform/Graphics.h"

class TForm;

class WindowScale {
public:
    // textHeight: the height of the caption's subtitle's text, wrapped to `width` pixels, at a scale.
    WindowScale(const TForm& form, int chosen, std::function<int(int scale, int width)> textHeight);

    // The caption's subtitle, as its line beneath the title bar shows it: on one line of text
    // ("" for none). Returns whether that changed.
    bool SetSubtitle(const std::string& subtitle);
    const std::string& Subtitle() const { return subtitle_; }

    int Chosen() const { return chosen_; }
    // The framed window's: the chosen one, or less where the window would not fit the screen.
    int Framed() const { return framed_; }
    // The framed window's size: the client area and the subtitle's line, at the framed scale.
    int FramedWidth() const;
    int FramedHeight() const;
    // The framed window takes the largest scale up to the chosen one at which it fits an
    // area of areaWidth × areaHeight less a frame of frameWidth × frameHeight; said once on
    // stderr (when `say`) where that is less than the chosen one, or where even scale 1 does
    // not fit. Returns whether the framed scale changed.
    bool FitTo(int areaWidth, int areaHeight, int frameWidth, int frameHeight, bool say);

    // Where the client area and the subtitle's line go in a window of windowWidth ×
    // windowHeight, and at which scale: at the framed scale from the top-left corner, the
    // line first; in full screen the two centred together, at the largest scale that fits.
    struct Layout {
        int scale = 1;
        TRect client{};
        TRect line{};  // empty without a subtitle
        TRect text{};  // where the subtitle is written in its line: 2 pixels in from each edge, at the scale
    };
    Layout LayOut(bool fullScreen, int windowWidth, int windowHeight) const;

private:
    // The height of the caption's subtitle's line at a scale, its padding included; 0 without one.
    int lineHeight(int scale) const;
    // The largest scale from 1 to atMost at which the client area and the caption's subtitle
    // fit in width × height; 0 where even scale 1 does not.
    int fits(int width, int height, int atMost) const;

    const TForm& form_;
    int chosen_;
    int framed_;
    std::function<int(int, int)> textHeight_;
    std::string subtitle_;
};

// The widths of the frame a window manager puts around a window.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return left + right; }
    int Height() const { return top + bottom; }
};

// Where a window's client area of width × height goes so that the whole window, frame and
// title bar included, is centred in `area`; without a known frame (all 0), the client area
// itself is centred. A window larger than the area keeps its title bar on it.
TRect CentredClientArea(const TRect& area, int width, int height, const FrameMargins& frame);
