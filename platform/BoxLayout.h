#pragma once
// Where everything in a box goes, from the sizes the backend measured of its parts, and which
// button a key presses: the same rules whatever draws the box.
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/WindowScale.h"

class FormWindow;

struct BoxSize {
    int width = 0, height = 0;
};

// What the backend measured of a box drawn at one scale, in pixels.
struct BoxParts {
    BoxSize icon;      // {0, 0} for none
    BoxSize text;      // wrapped at BoxWrapWidth where it is wider
    BoxSize subtitle;  // the same; {0, 0} for none
    std::vector<BoxSize> buttons;  // each button's own size, left to right
    int caption = 0;    // what the title bar needs to show the caption whole (TitleBarWidth)
    int scrollBar = 0;  // a vertical scroll bar's width
    BoxSize screen;  // the screen's available area; {0, 0} without a screen
    FrameMargins frame;  // the window manager's frame around the box
};

// Where each part goes, in the box's client area; the text and the subtitle in their block.
struct BoxLayout {
    int k = 1;      // the scale it is drawn at
    bool fits = true;  // whether it fits the room without scrolling
    TRect icon;     // empty for none
    TRect texts;    // the block of the text and its subtitle; where they scroll, the viewport
    bool scrolls = false;  // the texts are taller than the room: they scroll, the buttons in view
    BoxSize block;  // the block's own size, which scrolls in `texts`
    TRect text, subtitle;  // in the block; the subtitle empty for none
    std::vector<TRect> buttons;
    BoxSize client;  // the box's client size
};

// The box at scale k, in the screen's area less the frame (the room): the icon at the top
// left, the texts beside it centred on its height and never narrower than the caption needs, the buttons in a row beneath, centred, each at
// least as wide as BoxMeasures::ButtonWidth and all as high as the highest. Where the box is
// taller than the room the texts scroll in a viewport that leaves the rest in view.
BoxLayout LayOutBox(int k, const BoxParts& parts);

// Where the client area of a box laid out so goes: the whole box, its frame included, centred
// in the screen's available area `area` (CentredClientArea).
TRect PlacedBox(const BoxLayout& layout, const TRect& area, const FrameMargins& frame);

// The box at the scale `chosen`; where it may shrink (before the main window exists), the
// largest below it at which it fits the room without scrolling, 1 at the least. `measure` is
// asked for the scales from `chosen` down; the last one asked is the scale returned.
BoxLayout LayOutBoxAtScale(int chosen, bool mayShrink, const std::function<BoxParts(int k)>& measure);
// A box over the main window `main` (nullptr before there is one): at the window's scale, fitted
// to the screen first if it has not shown yet; before a window, at the chosen one or the largest
// below it at which the box fits the room.
BoxLayout LayOutBoxOver(FormWindow* main, const std::function<BoxParts(int k)>& measure);

// The key a text marks with "&" ("はい(&Y)": "Y"), as one UTF-8 character; "&&" is a plain "&"
// and marks none. "" for none.
std::string AccessKey(const std::string& text);

// Whether a subtitle's "&" marks a key beneath this caption: only where the caption marks one.
inline bool SubtitleMarksKey(const std::string& caption) { return !AccessKey(caption).empty(); }

// A box's access keys in the order a key press tries them: the captions' ("はい(&Y)": Y), then
// those the subtitles mark where their caption marks one too ("&Ja" beneath はい(&Y): J).
struct BoxKey {
    std::string key;  // as AccessKey gives it; the backend compares it without regard to case
    int button;       // its index in the captions
};
std::vector<BoxKey> BoxKeys(const std::vector<std::string>& captions, const std::vector<std::string>& subtitles);

// The icon a box of this kind shows: a question's or an error's; a message has none.
enum class BoxIcon { None, Question, Error };
BoxIcon IconOf(BoxKind kind);

// What a box answers where none can be shown (no display yet): its caption and text go to the
// error stream, and a question is answered as its close box would.
TModalResult UnshownBox(const BoxRequest& box);
