#pragma once
// The measures of a box and of a button with a subtitle, in pixels, from what the backend's
// text measures: the same arithmetic whatever draws them.
#include "platform/Graphics.h"

// A box at the window's scale k.
struct BoxMeasures {
    explicit BoxMeasures(int k);
    int left, top, right, bottom;  // around the icon, the texts and the buttons
    int column;  // between the icon and the texts
    int row;     // between the texts and the buttons
    int lines;   // between the text and its subtitle
    int gap;     // between two buttons
    // Each button's width: 75 at the scale, less where `count` of them with their gaps would
    // not fit in `widest` (the screen's width).
    int ButtonWidth(int count, int widest) const;
    // The texts' least width: what the caption needs to show whole in the title bar (nor wider
    // than `widest`), less the margins and the icon's column.
    int TextsWidth(int captionWidth, int widest, int iconColumn) const;

private:
    int k_;
};

// The width at which a box's text and its subtitle wrap: half the screen's (640 without one).
int BoxWrapWidth(int screenWidth);
// Whether a text whose longest line is `longest` wide wraps at `limit`.
inline bool Wraps(int longest, int limit) { return longest + 2 > limit; }
// The width a title bar needs for a caption `captionWidth` wide in its title font: beside
// the window's icon, its close box and room for a button or two more, each a title bar high
// (at least 20).
int TitleBarWidth(int captionWidth, int titleBarHeight);

// A button's caption over its subtitle, centred together in its contents: where each line
// goes, as wide as the contents, the subtitle's reaching to the contents' bottom (at least one
// of its lines high).
struct ButtonLines {
    TRect caption, subtitle;
};
ButtonLines SubtitledButtonLines(const TRect& contents, int captionHeight, int subtitleHeight, int subtitleLineHeight);
// A button's size with its subtitle beneath the caption: as wide as the subtitle needs too.
void AddSubtitle(int& width, int& height, int subtitleWidth, int subtitleHeight);
