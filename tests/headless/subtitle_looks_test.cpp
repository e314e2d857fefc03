// How a subtitle looks, decided above the backend: the title bar's text, the second line's
// colour, its faces and the size of its type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FontFaces.h"
#include "platform/Subtitles.h"

namespace {

TEST(SubtitleLooks, ATitleShowsTheCaptionThenItsSubtitleOnOneLine) {
    EXPECT_EQ(Subtitles::Titled("確認", ""), "確認");
    EXPECT_EQ(Subtitles::Titled("確認", "Confirm"), "確認 — Confirm");
    EXPECT_EQ(Subtitles::Titled("確認", "two\nlines"), "確認 — two lines");
}

TEST(SubtitleLooks, TheSecondLinesColourMixesEachChannelOnItsOwn) {
    struct Case {
        unsigned text, background, mixed;
    };
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 0x666666},
        {0xFFFFFF, 0x000000, 0x999999},
        {0x204060, 0xFFFFFF, 0x798C9F},    // no channel carries into the next
        {0xFF204060, 0xFFFFFFFF, 0x798C9F}, // an alpha byte is no colour
    };
    for (const Case& c : cases) EXPECT_EQ(Subtitles::LineColor(c.text, c.background), c.mixed) << std::hex << c.text;
}

TEST(SubtitleLooks, ATextWithoutKanaOrKanjiIsSetInTheSansFaceFirst) {
    const std::vector<std::string> given{"IPAPGothic", "DejaVu Sans"};
    using Faces = std::vector<std::string>;
    EXPECT_EQ(SubtitleFaces(given, "I don’t know.", "DejaVu Sans"), (Faces{"DejaVu Sans", "IPAPGothic"}));
    EXPECT_EQ(SubtitleFaces(given, "わからない", "DejaVu Sans"), given);
    EXPECT_EQ(SubtitleFaces(given, "I don’t know.", ""), given) << "no sans face known";
    // The language's own faces come first, and the sans face before them all, once.
    Subtitles::Use({}, "ru");
    const Faces russian = SubtitleFaces(given, "Я не знаю.", "DejaVu Sans");
    Subtitles::Off();
    EXPECT_EQ(russian, (Faces{"DejaVu Sans", "Noto Sans", "Liberation Sans", "IPAPGothic"}));
}

TEST(SubtitleLooks, ASubtitlesTypeIsSmallerButNeverTooSmall) {
    EXPECT_EQ(ButtonSubtitleType.Pixels(16), 12);
    EXPECT_EQ(ButtonSubtitleType.Pixels(9), 8);
    EXPECT_DOUBLE_EQ(ButtonSubtitleType.Points(9), 6.75);
    EXPECT_DOUBLE_EQ(ButtonSubtitleType.Points(7), 6);
    EXPECT_EQ(LineSubtitleType.Pixels(20), 18);
    EXPECT_EQ(LineSubtitleType.Pixels(5), 8);
    EXPECT_DOUBLE_EQ(LineSubtitleType.Points(5), 4.5);
    EXPECT_EQ((TypeScale{3, 1}.Pixels(12)), 36);  // a box at three times the size
}

// What a title bar needs is measured in the type window managers often draw it in.
TEST(SubtitleLooks, ATitleBarsTypeIsOneLargerAndBold) {
    EXPECT_EQ(TitleBarType.Pixels(12), 13);
    EXPECT_DOUBLE_EQ(TitleBarType.Points(9.5), 10.5);
    EXPECT_TRUE(TitleBarType.bold);
    EXPECT_FALSE(LineSubtitleType.bold || ButtonSubtitleType.bold) << "a subtitle keeps its text's weight";
}

}  // namespace
