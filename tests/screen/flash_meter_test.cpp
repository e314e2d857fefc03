// The flash meter on made-up frame sequences whose flashes are known.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FlashMeter.h"

namespace {

constexpr int W = 20, H = 10, Second = 64;

// Runs frames 0 .. count-1 through a meter; lum(frame, x, y) gives each pixel's luminance.
int mostFlashes(int count, const std::function<double(int, int, int)>& lum) {
    FlashMeter meter(W, H, Second);
    for (int f = 0; f < count; ++f) {
        std::vector<double> frame(size_t(W * H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) frame[size_t(y * W + x)] = lum(f, x, y);
        meter.add(frame);
    }
    return meter.mostInAnyWindow();
}

// Pixels in the first `columns` columns alternate between a and b every frame; the rest stay at a.
std::function<double(int, int, int)> alternate(int columns, double a, double b) {
    return [=](int f, int x, int) { return x < columns && f % 2 == 1 ? b : a; };
}

struct SequenceCase {
    const char* name;
    int frames;
    std::function<double(int, int, int)> lum;
    int flashes;
};
std::ostream& operator<<(std::ostream& o, const SequenceCase& c) { return o << c.name; }

class FlashMeterTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(FlashMeterTest, CountsTheGeneralFlashesOfTheWorstSecond) {
    const SequenceCase& c = GetParam();
    EXPECT_EQ(mostFlashes(c.frames, c.lum), c.flashes);
}

// Pulses: one-frame pulses to white every `period` frames, on the whole picture.
std::function<double(int, int, int)> pulses(int period) {
    return [=](int f, int, int) { return f % period == 1 ? 1.0 : 0.0; };
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FlashMeterTest,
    ::testing::Values(
        // Black and white every other frame: 64 changes a second, 32 flashes.
        SequenceCase{"blackWhiteAlternation", 2 * Second, alternate(W, 0.0, 1.0), 32},
        // A quarter of the area is enough; just under it is not.
        SequenceCase{"quarterOfTheArea", 2 * Second, alternate(W / 4, 0.0, 1.0), 32},
        SequenceCase{"justUnderAQuarter", 2 * Second, alternate(W / 4 - 1, 0.0, 1.0), 0},
        // Two small areas changing at the same moment count together.
        SequenceCase{"twoSmallAreasAtOnce", 2 * Second,
                     [](int f, int x, int) { return (x < 3 || (x >= 10 && x < 13)) && f % 2 == 1 ? 1.0 : 0.0; }, 32},
        // Changes smaller than a tenth of the maximum do not count; a tenth does.
        SequenceCase{"dimChange", 2 * Second, alternate(W, 0.30, 0.39), 0},
        SequenceCase{"tenthChange", 2 * Second, alternate(W, 0.30, 0.40), 32},
        // Both states bright: the darker one is not below 0.8.
        SequenceCase{"bothBright", 2 * Second, alternate(W, 0.8, 1.0), 0},
        SequenceCase{"darkerJustBelowBright", 2 * Second, alternate(W, 0.79, 1.0), 32},
        // A single change is half a flash.
        SequenceCase{"oneStep", Second, [](int f, int, int) { return f < 10 ? 0.0 : 1.0; }, 0},
        // Half the picture brightens while the other half darkens: the mean stays put, yet
        // the whole area flashes.
        SequenceCase{"opposingHalvesKeepTheMean", 2 * Second,
                     [](int f, int x, int) { return (x < W / 2) == (f % 2 == 0) ? 0.0 : 1.0; }, 32},
        // A slow fade up and down, less than a tenth each frame, is still a flash every 20 frames.
        SequenceCase{"slowFade", Second,
                     [](int f, int, int) {
                         const int p = f % 20;
                         return (p <= 10 ? p : 20 - p) / 10.0 * 0.7;
                     },
                     3},
        // Four pulses fit in one second when they come every 20 frames, three every 22.
        SequenceCase{"pulsesEvery20Frames", 3 * Second, pulses(20), 4},
        SequenceCase{"pulsesEvery22Frames", 3 * Second, pulses(22), 3},
        // A quarter of the area flashing four times a second, each time in another place:
        // four general flashes, though no pixel flashes twice.
        SequenceCase{"movingSpot", Second,
                     [](int f, int x, int) {
                         const int spot = (f / 16) % 4;  // each quarter of the columns in turn
                         return x / (W / 4) == spot && f % 16 == 5 ? 1.0 : 0.0;
                     },
                     4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RelativeLuminanceTest, FollowsTheSrgbCurve) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(clBlack), 0.0);
    EXPECT_NEAR(RelativeLuminance(clWhite), 1.0, 1e-12);
    EXPECT_NEAR(RelativeLuminance(RGBColor(255, 0, 0)), 0.2126, 1e-12);
    EXPECT_NEAR(RelativeLuminance(RGBColor(0, 255, 0)), 0.7152, 1e-12);
    EXPECT_NEAR(RelativeLuminance(RGBColor(0, 0, 255)), 0.0722, 1e-12);
    // Mid grey is far darker than half in light: the curve, not a straight line.
    EXPECT_NEAR(RelativeLuminance(RGBColor(128, 128, 128)), 0.2158605, 1e-6);
    // The straight segment at the dark end.
    EXPECT_NEAR(RelativeLuminance(RGBColor(10, 10, 10)), 10.0 / 255.0 / 12.92, 1e-12);
}

TEST(FlashMeterFramesTest, ReadsPicturesPixelByPixel) {
    // A picture where a quarter (left 75 of 300 columns) turns white and back, three times.
    TCanvas canvas;
    canvas.SetSize(300, 200);
    FlashMeter meter(300, 200, Second);
    for (int f = 0; f < Second; ++f) {
        canvas.Brush.Color = clBlack;
        canvas.Pen.Color = clBlack;
        canvas.Rectangle(0, 0, 300, 200);
        if (f % 10 == 3 && f < 30) {
            canvas.Brush.Color = clWhite;
            canvas.Pen.Color = clWhite;
            canvas.Rectangle(0, 0, 75, 200);
        }
        meter.add(canvas);
    }
    EXPECT_EQ(meter.mostInAnyWindow(), 3);
    EXPECT_EQ(meter.frames(), Second);
}

}  // namespace
