#pragma once
// How large a form's window is drawn: every control, text and box at one whole-number scale
// of the form's own pixels. The framed window takes the player's chosen scale, or the largest
// below it at which it fits the screen's available area, frame and title bar included; in full
// screen the largest that fits the screen. The caption's subtitle, where there is one, has a
// line of its own above the client area, as high as the backend's text needs at each scale.
#include <functional>

#include "platform/Graphics.h"

class TForm;

class WindowScale {
public:
    // lineHeight: the height of the caption's subtitle's line at a scale; 0 without one.
    WindowScale(const TForm& form, int chosen, std::function<int(int scale)> lineHeight);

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
    };
    Layout LayOut(bool fullScreen, int windowWidth, int windowHeight) const;

private:
    // The largest scale from 1 to atMost at which the client area and the caption's subtitle
    // fit in width × height; 0 where even scale 1 does not.
    int fits(int width, int height, int atMost) const;

    const TForm& form_;
    int chosen_;
    int framed_;
    std::function<int(int)> lineHeight_;
};
