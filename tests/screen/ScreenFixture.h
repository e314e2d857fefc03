#pragma once
// A window whose back pictures hold the title picture, as after start-up, with helpers
// to tick the animation and to read what the screen picture shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/GameFixture.h"

inline std::string Hex(TColor c) {
    char s[16];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return s;
}

// A picture whose every pixel tells where it came from: red = x, green = y, blue = tag.
inline TColor GradientPixel(int x, int y, int tag) { return RGBColor(uint8_t(x), uint8_t(y), uint8_t(tag)); }

class ScreenFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        load(form->bak1, "title.bmp");
        load(form->bak2, "title.bmp");
    }

    void tick() { form->Timer1Timer(form->Timer1); }
    void load(TImage* image, const std::string& name) { image->Picture.LoadFromFile(assets.path("cg/" + name)); }
    TColor color(const std::string& name) const { return AssetFolder::PictureColor(name); }

    // Writes a gradient picture (see GradientPixel) under cg/ and loads it into image.
    void loadGradient(TImage* image, const std::string& name, int width, int height, int tag) {
        assets.write("cg/" + name, MakeBitmap24(
                                       width, height,
                                       [](int x, int y, void* t) { return GradientPixel(x, y, *static_cast<int*>(t)); },
                                       &tag));
        load(image, name);
    }

    TCanvas& screen() { return form->cg->Canvas(); }
    TColor at(int x, int y) { return screen().Pixel(x, y); }

    // The first pixel of the rectangle for which ok() is false, described; empty if none.
    std::string firstBad(const TRect& r, const std::function<bool(int, int, TColor)>& ok) {
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                TColor c = at(x, y);
                if (!ok(x, y, c)) return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(c);
            }
        return "";
    }
    std::string firstNot(const TRect& r, TColor expected) {
        return firstBad(r, [&](int, int, TColor c) { return c == expected; });
    }

    std::vector<TColor> snapshot(const TRect& r) {
        std::vector<TColor> s;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) s.push_back(at(x, y));
        return s;
    }

    static constexpr TRect Whole = Rect(0, 0, 300, 200);
    static constexpr TRect Left = Rect(0, 0, 150, 200);
    static constexpr TRect Right = Rect(150, 0, 300, 200);
};
