// A box's geometry from the sizes a backend measured, the scale it is drawn at before a window
// exists, and which button a key presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoxLayout.h"
#include "platform/BoxMeasures.h"
#include "platform/WindowChoice.h"

namespace {

bool Inside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right && inner.Bottom <= outer.Bottom;
}
bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

BoxParts Parts(BoxSize icon, BoxSize text, BoxSize subtitle, int buttons, int caption, int screenWidth, BoxSize room) {
    BoxParts parts;
    parts.icon = icon;
    parts.text = text;
    parts.subtitle = subtitle;
    parts.buttons.assign(size_t(buttons), BoxSize{60, 24});
    parts.caption = caption;
    parts.scrollBar = 14;
    // A frame 40 high and the rest of the screen's width: the room is `room`.
    if (screenWidth > 0) {
        parts.screen = {screenWidth, room.height + 40};
        parts.frame = {screenWidth - room.width, 40};
    }
    return parts;
}

// Whatever the parts, a box keeps its parts apart and inside it, its buttons in one row beneath
// the texts, centred, as wide as the measures say; it is as wide as its caption needs, and
// where the room allows, it fits the room, scrolling its texts where they are taller.
TEST(BoxLayout, EveryBoxKeepsItsPartsApartItsButtonsCentredAndFitsTheRoom) {
    struct Case {
        const char* name;
        int k;
        BoxParts parts;
        bool scrolls;
    };
    const Case cases[] = {
        {"a short message", 1, Parts({}, {120, 16}, {}, 1, 150, 1280, {1270, 1000}), false},
        {"a question with its icon", 1, Parts({32, 32}, {200, 16}, {}, 2, 150, 1280, {1270, 1000}), false},
        {"a subtitle beneath", 2, Parts({}, {240, 32}, {300, 28}, 1, 150, 1280, {1270, 1000}), false},
        {"three buttons at 3", 3, Parts({96, 96}, {200, 48}, {}, 3, 150, 1280, {1270, 1000}), false},
        {"a long caption", 1, Parts({32, 32}, {40, 16}, {}, 1, 900, 1280, {1270, 1000}), false},
        {"a caption longer than the screen", 1, Parts({}, {40, 16}, {}, 1, 2000, 800, {790, 760}), false},
        {"a narrow screen", 2, Parts({}, {100, 32}, {}, 3, 100, 300, {290, 700}), false},
        {"a text taller than the room", 1, Parts({}, {400, 5000}, {}, 1, 150, 800, {790, 760}), true},
        {"tall, with its icon and subtitle", 5, Parts({160, 160}, {400, 3000}, {400, 2500}, 2, 150, 1280, {1270, 1000}),
         true},
        {"tall without a screen", 1, Parts({}, {400, 5000}, {}, 2, 150, 0, {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxMeasures m(c.k);
        const BoxLayout box = LayOutBox(c.k, c.parts);
        const TRect client = Rect(0, 0, box.client.width, box.client.height);
        const TRect inner = Rect(m.left, m.top, box.client.width - m.right, box.client.height - m.bottom);
        EXPECT_EQ(box.k, c.k);
        EXPECT_EQ(box.scrolls, c.scrolls);
        EXPECT_EQ(box.fits, !c.scrolls);
        const bool screen = c.parts.screen.width > 0;
        const BoxSize room = screen ? BoxSize{c.parts.screen.width - c.parts.frame.Width(), c.parts.screen.height - c.parts.frame.Height()}
                                    : BoxSize{1 << 30, 1 << 30};
        const int widest = screen ? c.parts.screen.width - 16 : 1 << 30;
        EXPECT_LE(box.client.height, room.height);
        EXPECT_LE(box.client.width, room.width);
        // At least as wide as the caption needs, where the screen is wide enough for it.
        EXPECT_GE(box.client.width, std::min(c.parts.caption, widest));

        EXPECT_TRUE(Inside(box.texts, inner));
        if (c.parts.icon.width > 0) {
            EXPECT_EQ(box.icon.Left, m.left);
            EXPECT_EQ(box.icon.Top, m.top);
            EXPECT_EQ(box.texts.Left, box.icon.Right + m.column);
        } else {
            EXPECT_EQ(box.icon.Width(), 0);
            EXPECT_EQ(box.texts.Left, m.left);
        }
        // The texts centred on the icon's height; the subtitle beneath the text.
        const int above = std::max(box.icon.Bottom, box.texts.Bottom);
        EXPECT_LE(std::abs((box.texts.Top - m.top) - (above - box.texts.Bottom)), 1);
        EXPECT_EQ(box.text.Top, 0);
        if (c.parts.subtitle.height > 0) {
            EXPECT_EQ(box.subtitle.Top, box.text.Bottom + m.lines);
        }
        if (c.scrolls) {
            EXPECT_EQ(box.client.height, room.height);
            EXPECT_GT(box.block.height, box.texts.Height());
            EXPECT_EQ(box.texts.Width(), box.block.width + c.parts.scrollBar);
        } else {
            EXPECT_EQ(box.texts.Width(), box.block.width);
            EXPECT_EQ(box.texts.Height(), box.block.height);
        }

        // The buttons: beneath, left to right with a gap, centred, as wide as the scale says.
        ASSERT_EQ(box.buttons.size(), c.parts.buttons.size());
        const int width = m.ButtonWidth(int(c.parts.buttons.size()), widest);
        for (size_t i = 0; i < box.buttons.size(); ++i) {
            SCOPED_TRACE(i);
            const TRect& b = box.buttons[i];
            EXPECT_TRUE(Inside(b, client));
            EXPECT_EQ(b.Top, above + m.row);
            EXPECT_EQ(b.Bottom, box.client.height - m.bottom);
            EXPECT_EQ(b.Width(), std::max(width, c.parts.buttons[i].width));
            EXPECT_FALSE(Overlap(b, box.texts));
            if (i > 0) {
                EXPECT_EQ(b.Left, box.buttons[i - 1].Right + m.gap);
            }
        }
        const int leftOver = box.buttons.front().Left, rightOver = box.client.width - box.buttons.back().Right;
        EXPECT_LE(std::abs(leftOver - rightOver), 1);
    }
}

TEST(BoxLayout, TheButtonsAreAsWideAsTheScaleMakesThemUnlessTheScreenIsNarrower) {
    const BoxLayout wide = LayOutBox(3, Parts({}, {100, 48}, {}, 2, 0, 1280, {1270, 1000}));
    EXPECT_EQ(wide.buttons[0].Width(), 3 * 75);
    // Three at scale 2 on a screen 300 wide: each (300 - 16 - 64) / 3 - 12 wide, and the box
    // no wider than the screen.
    const BoxLayout narrow = LayOutBox(2, Parts({}, {100, 32}, {}, 3, 0, 300, {290, 700}));
    EXPECT_EQ(narrow.buttons[0].Width(), 61);
    EXPECT_LE(narrow.client.width, 300);
    // A button's own size wins where it is wider, and the row is as high as its highest.
    BoxParts parts = Parts({}, {100, 16}, {}, 2, 0, 1280, {1270, 1000});
    parts.buttons[1] = {120, 40};
    const BoxLayout mixed = LayOutBox(1, parts);
    EXPECT_EQ(mixed.buttons[0].Width(), 75);
    EXPECT_EQ(mixed.buttons[1].Width(), 120);
    EXPECT_EQ(mixed.buttons[0].Height(), 40);
}

// Before a main window, a box takes the chosen scale or the largest below it at which it fits
// without scrolling; with a window, the window's scale whatever the room, its texts scrolling.
TEST(BoxLayout, TheScaleShrinksToTheRoomOnlyBeforeThereIsAWindow) {
    struct Case {
        int chosen;
        bool mayShrink;
        BoxSize room;
        int k;
        bool scrolls;
    };
    const Case cases[] = {
        {8, true, {1270, 1000}, 5, false},  // 188 high a scale step: 940 at 5, 1128 at 6
        {8, false, {1270, 1000}, 8, true},
        {3, true, {1270, 1000}, 3, false},
        {8, true, {100, 100}, 1, true},     // not even at 1: at 1, scrolling
        {0, true, {1270, 1000}, 1, false},  // no scale chosen: 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosen << (c.mayShrink ? " may shrink" : "") << " in " << c.room.height);
        std::vector<int> asked;
        const BoxLayout box = LayOutBoxAtScale(c.chosen, c.mayShrink, [&](int k) {
            asked.push_back(k);
            BoxParts parts = Parts({32 * k, 32 * k}, {150 * k, 120 * k}, {}, 2, 150, 1280, c.room);
            parts.buttons.assign(2, BoxSize{60 * k, 24 * k});
            return parts;
        });
        EXPECT_EQ(box.k, c.k);
        EXPECT_EQ(box.scrolls, c.scrolls);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), box.k) << "the scale measured last is the one drawn";
        for (size_t i = 1; i < asked.size(); ++i) EXPECT_EQ(asked[i], asked[i - 1] - 1);
    }
}

// Before there is a window a box starts at the scale the player chose, never larger, and
// shrinks to the room.
TEST(BoxLayout, BeforeAWindowABoxStartsAtTheChosenScale) {
    const WindowChoice before = CurrentWindowChoice();
    const std::pair<int, std::vector<int>> cases[] = {
        {700, {4, 3}},  // 188 high a scale step: 564 at 3, 752 at 4
        {1000, {4}},
    };
    for (const auto& [room, expected] : cases) {
        SCOPED_TRACE(room);
        WindowChoice choice = before;
        choice.scale = 4;
        SetWindowChoice(choice);
        std::vector<int> asked;
        const BoxLayout box = LayOutBoxOver(nullptr, [&, room = room](int k) {
            asked.push_back(k);
            BoxParts parts = Parts({32 * k, 32 * k}, {150 * k, 120 * k}, {}, 2, 150, 1280, {1270, room});
            parts.buttons.assign(2, BoxSize{60 * k, 24 * k});
            return parts;
        });
        SetWindowChoice(before);
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(box.k, expected.back());
        EXPECT_FALSE(box.scrolls);
    }
}

// A box lies centred in the screen's available area with its frame; one larger than the area
// keeps its title bar on it.
TEST(BoxLayout, ABoxIsCentredOnTheScreenWithItsFrame) {
    const TRect area = Rect(100, 50, 1100, 850);
    const FrameMargins frame{2, 30, 2, 2};
    BoxLayout box;
    box.client = {200, 100};  // 204 × 132 with its frame
    TRect placed = PlacedBox(box, area, frame);
    EXPECT_EQ(std::to_string(placed.Left) + "," + std::to_string(placed.Top), "500,414");
    EXPECT_EQ(placed.Width(), 200);
    EXPECT_EQ(placed.Height(), 100);
    box.client = {1200, 900};
    placed = PlacedBox(box, area, frame);
    EXPECT_EQ(std::to_string(placed.Left) + "," + std::to_string(placed.Top), "102,80");
}

// A button's caption and subtitle are centred together in its contents, each as wide as them;
// the subtitle reaches down to the contents' bottom, and is never less than one line high.
TEST(SubtitledButton, TheCaptionAndTheSubtitleAreCentredTogetherInTheContents) {
    struct Case {
        TRect contents;
        TRect caption, subtitle;
    };
    // A caption 16 high over a subtitle of 12 (one line of 12), a pixel apart: 29 in all.
    const Case cases[] = {
        {Rect(10, 20, 110, 70), Rect(10, 30, 110, 46), Rect(10, 47, 110, 70)},
        {Rect(10, 20, 110, 49), Rect(10, 20, 110, 36), Rect(10, 37, 110, 49)},
        {Rect(0, 0, 40, 20), Rect(0, 0, 40, 16), Rect(0, 17, 40, 29)},  // too low: from the top
    };
    const auto text = [](const TRect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
               std::to_string(r.Bottom);
    };
    for (const Case& c : cases) {
        const ButtonLines lines = SubtitledButtonLines(c.contents, 16, 12, 12);
        EXPECT_EQ(text(lines.caption), text(c.caption)) << text(c.contents);
        EXPECT_EQ(text(lines.subtitle), text(c.subtitle)) << text(c.contents);
    }
}

TEST(BoxLayout, AQuestionAndAnErrorShowTheirIconsAMessageNone) {
    EXPECT_EQ(IconOf(BoxKind::Confirmation), BoxIcon::Question);
    EXPECT_EQ(IconOf(BoxKind::Error), BoxIcon::Error);
    EXPECT_EQ(IconOf(BoxKind::Message), BoxIcon::None);
}

TEST(BoxKeys, TheCaptionsKeysComeFirstThenThoseTheSubtitlesMark) {
    struct Case {
        const char* text;
        const char* key;
    };
    const Case keys[] = {
        {"はい(&Y)", "Y"}, {"N&ein", "e"}, {"&Да", "Д"}, {"OK", ""},     {"a && b", ""},
        {"a&&b&c", "c"},   {"ends&", ""},  {"&\t&x", "x"}, {"&&&z", "z"}, {"", ""},
    };
    for (const Case& c : keys) EXPECT_EQ(AccessKey(c.text), c.key) << c.text;

    const auto list = [](const std::vector<BoxKey>& found) {
        std::string s;
        for (const BoxKey& k : found) s += k.key + std::to_string(k.button) + " ";
        return s;
    };
    EXPECT_EQ(list(BoxKeys({"はい(&Y)", "いいえ(&N)"}, {"&Ja", "N&ein"})), "Y0 N1 J0 e1 ");
    // A subtitle marking the other button's key comes after the caption's: Y stays はい's.
    EXPECT_EQ(list(BoxKeys({"はい(&Y)", "いいえ(&N)"}, {"&Ja", "&Y"})), "Y0 N1 J0 Y1 ");
    // A button whose caption has no key takes none from its subtitle, nor draws its "&".
    EXPECT_TRUE(SubtitleMarksKey("はい(&Y)"));
    EXPECT_FALSE(SubtitleMarksKey("OK") || SubtitleMarksKey("a && b"));
    EXPECT_EQ(list(BoxKeys({"OK"}, {"&Gut"})), "");
    EXPECT_EQ(list(BoxKeys({"はい(&Y)", "いいえ(&N)"}, {})), "Y0 N1 ");
}

}  // namespace
