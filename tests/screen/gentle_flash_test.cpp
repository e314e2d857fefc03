// Flashes over ten seconds of ticks with presses: the default screen flashes as it always
// has, the gentle one stays within three general flashes in any second and otherwise plays
// the same piece.
#include "FlashRun.h"

namespace {
constexpr uint64_t Seed = 20261216;
constexpr int MostFlashesASecond = 3;
}  // namespace

class FlashRunTest : public FlashRunFixture {};

TEST_F(FlashRunTest, DefaultScreenFlashesAboutThirtyTwoTimesASecond) {
    useShippedPictures();
    restart(false);
    const Run quiet = run(Seed, {});
    const std::vector<int>& q = quiet.meter.perWindow();
    for (size_t i = TicksPerSecond; i < q.size(); ++i) ASSERT_EQ(q[i], 32) << "the second ending at tick " << i + 1;

    restart(false);
    const Run pressed = run(Seed, RandomPresses(Seed, Ticks, 6, 40));
    const std::vector<int>& p = pressed.meter.perWindow();
    for (size_t i = TicksPerSecond; i < p.size(); ++i)
        ASSERT_GE(p[i], 16) << "the second ending at tick " << i + 1 << " flashes far less than before";
    EXPECT_GT(pressed.overlays, 0);
}

struct GentleCase {
    const char* name;
    bool shipped;  // the pictures the piece ships, else the fixture's solid colours
    std::vector<Press> presses;
};
std::ostream& operator<<(std::ostream& o, const GentleCase& c) { return o << c.name; }

class GentleFlashTest : public FlashRunFixture, public ::testing::WithParamInterface<GentleCase> {};

TEST_P(GentleFlashTest, AtMostThreeGeneralFlashesInAnySecond) {
    const GentleCase& c = GetParam();
    if (c.shipped) useShippedPictures();
    restart(true);
    const Run r = run(Seed, c.presses);
    const std::vector<int>& w = r.meter.perWindow();
    const auto worst = std::max_element(w.begin(), w.end());
    EXPECT_LE(*worst, MostFlashesASecond) << "in the second ending at tick " << (worst - w.begin()) + 1;
    // The run went through what could flash: zooms, and with presses, reaction frames with texts.
    EXPECT_GE(r.zooms, 40);
    if (c.presses.size() > 10) {
        EXPECT_GT(r.overlays, 0);
    }
}

std::vector<Press> AlternatingEveryOtherTick() {
    std::vector<Press> p;
    for (int t = 2; t <= 640; t += 2) p.push_back({t, t % 4 == 0});
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GentleFlashTest,
    ::testing::Values(GentleCase{"noPress", true, {}},
                      GentleCase{"pressesNowAndThen", true, RandomPresses(Seed, 640, 6, 40)},
                      GentleCase{"fastPresses", true, RandomPresses(Seed + 1, 640, 2, 10)},
                      GentleCase{"leftButtonHeldDown", true, SteadyPresses(640, 4, true)},
                      GentleCase{"bothSidesEveryOtherTick", true, AlternatingEveryOtherTick()},
                      GentleCase{"solidPicturesFastPresses", false, RandomPresses(Seed + 2, 640, 2, 12)}),
    [](const auto& info) { return std::string(info.param.name); });

// The two modes run one after the other from the same seed with the same presses: the same
// draws, the same countdown, credit flag and back pictures tick by tick, and every text the
// default draws is drawn in gentle mode on the same tick with the same ink (the credit line
// with its whole cell).
TEST_F(FlashRunTest, GentleModePlaysTheSamePieceWithTheSameTexts) {
    useShippedPictures();
    const std::vector<Press> presses = RandomPresses(Seed + 3, Ticks, 3, 30);
    TCanvas measure;
    measure.Font.Size = 20;
    measure.Font.Style = fsBold | fsItalic;
    const TRect extent = measure.TextExtent(CreditLine);
    const TRect creditCell = Rect(30, 170, std::min(300, 30 + extent.Width()), std::min(200, 170 + extent.Height()));

    struct TickState {
        int32_t frame, reaction, credit;
        std::vector<TColor> backs;                // a few pixels of each back picture
        std::vector<std::pair<int, TColor>> ink;  // on a blank frame, the pixels not of its fill
        std::vector<TColor> creditCell;           // where the credit line is drawn
    };
    auto state = [&] {
        TickState s{FrameCount, ReactionTicks, CreditHidden, {}, {}, {}};
        for (TImage* back : {form->bak1, form->bak2})
            for (int i = 0; i < 5; ++i) s.backs.push_back(back->Canvas().Pixel(20 + 25 * i, 30 + 35 * i));
        if (FrameCount % 2 == 0 && CreditHidden == 0) s.creditCell = snapshot(creditCell);
        return s;
    };

    std::vector<TickState> expected;
    restart(false);
    const Run plain = run(Seed, presses, Ticks, [&](int) {
        TickState s = state();
        if (FrameCount % 2 == 0) {
            const TColor fill = at(0, 0);  // no text reaches the corner
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 300; ++x)
                    if (at(x, y) != fill) s.ink.push_back({y * 300 + x, at(x, y)});
        }
        expected.push_back(std::move(s));
    });

    restart(true);
    int texts = 0, credits = 0;
    const Run gentle = run(Seed, presses, Ticks, [&](int t) {
        const TickState s = state();
        const TickState& e = expected[size_t(t - 1)];
        ASSERT_EQ(s.frame, e.frame) << "tick " << t;
        ASSERT_EQ(s.reaction, e.reaction) << "tick " << t;
        ASSERT_EQ(s.credit, e.credit) << "tick " << t;
        ASSERT_EQ(s.backs, e.backs) << "tick " << t;
        ASSERT_TRUE(s.creditCell == e.creditCell) << "the credit line differs on tick " << t;
        credits += !e.creditCell.empty();
        for (const auto& [index, colour] : e.ink)
            ASSERT_EQ(Hex(at(index % 300, index / 300)), Hex(colour))
                << "text ink at (" << index % 300 << ", " << index / 300 << ") on tick " << t;
        texts += !e.ink.empty();
    });
    EXPECT_EQ(gentle.bounds, plain.bounds) << "the random draws differ";
    EXPECT_GT(credits, 0);
    EXPECT_GT(texts, credits);
    EXPECT_EQ(gentle.overlays, plain.overlays);
}
