#pragma once
// A window with scripted boxes and random numbers, plus what the story tests ask of it:
// which fixture picture a back picture or a half of the screen shows, and presses by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFixture.h"

enum class Button { LeftSeek, LeftGive, RightSeek, RightGive };

inline const char* ButtonName(Button b) {
    switch (b) {
    case Button::LeftSeek: return "BitBtn1";
    case Button::LeftGive: return "BitBtn4";
    case Button::RightSeek: return "BitBtn2";
    case Button::RightGive: return "BitBtn3";
    }
    return "?";
}

struct Counts {
    int32_t leftSeek = 0, leftGive = 0, rightSeek = 0, rightGive = 0;
};

class StoryFixture : public GameFixture {
protected:
    // Presses a button the way the platform delivers a click: inside the error guard.
    void press(Button b) {
        deliver([&] {
            switch (b) {
            case Button::LeftSeek: form->BitBtn1Click(form->BitBtn1); break;
            case Button::LeftGive: form->BitBtn4Click(form->BitBtn4); break;
            case Button::RightSeek: form->BitBtn2Click(form->BitBtn2); break;
            case Button::RightGive: form->BitBtn3Click(form->BitBtn3); break;
            }
        });
    }
    // Sets the counters so that one press of b leaves them at `after`.
    static void setCountsBefore(Button b, Counts after) {
        LeftSeekCount = after.leftSeek - (b == Button::LeftSeek);
        LeftGiveCount = after.leftGive - (b == Button::LeftGive);
        RightSeekCount = after.rightSeek - (b == Button::RightSeek);
        RightGiveCount = after.rightGive - (b == Button::RightGive);
    }
    static TColor color(const std::string& picture) { return AssetFolder::PictureColor(picture); }
    static TColor pixel(TImage* image, int x, int y) { return image->Canvas().Pixel(x, y); }
    // The picture a back picture holds, probed at two corners of the region that is read.
    static TColor held(TImage* image) {
        TColor c = image->Canvas().Pixel(0, 0);
        EXPECT_EQ(c, image->Canvas().Pixel(149, 199));
        return c;
    }
    void loadInto(TImage* image, const std::string& picture) {
        image->Picture.LoadFromFile(assets.path("cg/" + picture));
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> t;
        for (const auto& b : dialogs.boxes)
            if (b.Kind != BoxKind::Error) t.push_back(b.Text);
        return t;
    }
};

// Pictures whose every pixel differs, so only a one-to-one copy of the right rectangle
// reproduces them on the screen picture.
inline TColor GradientPixel(int x, int y, void* blue) {
    return RGBColor(uint8_t(x), uint8_t(y), uint8_t(*static_cast<int*>(blue)));
}
