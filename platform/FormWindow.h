#pragma once
// A form's window on a desktop, the same whatever window system shows it: its whole-number
// scale and its fit to the screen (WindowScale.h), its place at the first showing, full screen
// and the framed window given back after it, and the caption's subtitle's line. A backend's
// form is one subclass, which does only what the window system does: it sizes, places and
// measures.
#include <string>

#include "platform/WindowScale.h"

class TForm;

class FormWindow {
public:
    explicit FormWindow(TForm& form);
    virtual ~FormWindow() = default;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    TForm& form() const { return form_; }
    // Every control, text and box is drawn at a whole-number scale, the client area and the
    // caption's subtitle's line where this layout puts them.
    int scale() const { return laid_.scale; }
    const WindowScale::Layout& laid() const { return laid_; }
    // The scale for a box: the window's, fitted to the screen first if it has not shown yet.
    int boxScale() {
        fitToScreen();
        return scale();
    }
    // The caption's subtitle, as its line shows it ("" for none); a change sizes the window
    // again. Returns whether it changed.
    const std::string& subtitle() const { return fit_.Subtitle(); }
    bool setSubtitle(const std::string& subtitle);
    // The form's font changed: the caption's subtitle, set in it, is measured and sized again.
    void fontChanged();

    // Full screen: asked of the window manager where one takes the request, else the window
    // covers the screen by its own geometry (a kiosk, a bare X session, where nothing frames
    // it either). Leaving it gives the framed window back at its size and in its place.
    bool fullScreen() const { return coversScreen_ || inFullScreenState(); }
    void setFullScreen(bool on);
    // Before each showing: the first places the window (centred by its frame, or at the form's
    // own place) and makes it full screen where it starts so; leaving full screen then gives
    // the framed window, in that place.
    void beforeShowing();
    // The framed window's size: the client size times the framed scale, the subtitle's line
    // included; fixed unless the form is sizeable. Nothing changes in full screen.
    void applySize();
    // The framed window fitted to the screen's available area, its frame and title bar
    // included: once, before it first shows. Where the frame is known only once the window
    // shows, only the fit made again then is said on stderr.
    void fitToScreen();
    // Where the frame is known only once the window shows (Wayland, where Qt makes the title
    // bar with the compositor's first answers): whether to start looking for it (once, as the
    // window first paints), then each look's answer (all 0: none yet) every FrameLookMs, and
    // whether that was the last. The window is fitted again to the first frame that comes, or
    // without one after FrameLooks looks (three seconds).
    bool startLookingForFrame();
    bool frameLooked(const FrameMargins& frame);
    static constexpr int FrameLookMs = 50, FrameLooks = 60;
    // Places the client area and the caption's subtitle's line, and the controls at the scale
    // the window's state gives.
    void layOut();
    // The window comes to the front and takes the focus (the main form, once it first shows).
    void comeForward() {
        raise();
        activate();
    }

protected:
    // What the window system does. The window's client area on the screen, and placing it
    // there; moving the window by its frame's corner.
    virtual TRect geometry() const = 0;
    virtual void setGeometry(const TRect& geometry) = 0;
    virtual void move(int left, int top) = 0;
    // The screen's whole area, or what windows may take of it (without panels); empty without
    // a screen.
    virtual TRect screenArea(bool available) const = 0;
    // The frame around the window as far as it can be known before it shows, and whether it
    // is known only once the window shows.
    virtual FrameMargins frame() = 0;
    virtual bool frameComesLater() const = 0;
    virtual bool shown() const = 0;
    // The framed size, fixed or free; any size, with nothing fixed.
    virtual void setSize(int width, int height, bool fixed) = 0;
    virtual void freeSize() = 0;
    // Whether something takes a request for full screen; the request, and the state it gives.
    virtual bool fullScreenTaken() = 0;
    virtual void askFullScreen(bool on) = 0;
    virtual bool inFullScreenState() const = 0;
    virtual void raise() = 0;
    virtual void activate() = 0;
    // The layout changed: the client area and the line go where laid() says, and with
    // `rescaled` the texts at the new scale (the controls are placed again before).
    virtual void laidOut(bool rescaled) = 0;
    virtual void repaint() = 0;
    // The height of the caption's subtitle's text, wrapped to `width`, at a scale.
    virtual int subtitleHeight(int scale, int width) const = 0;

private:
    void fitTo(const FrameMargins& frame, bool say);

    TForm& form_;
    WindowScale fit_;  // the framed window's scale, and the layout at the window's size
    WindowScale::Layout laid_;
    TRect framed_{};  // where the framed window goes back to after full screen
    bool fitted_ = false, placed_ = false, lookingForFrame_ = false;
    int frameLooks_ = 0;
    bool coversScreen_ = false;  // full screen where nothing takes the request: the window's own
};
