// What a window manager tells by its protocol, from the property values the X server gives:
// the frame's widths, whether one runs, what it supports, and the wait for its answer.
#include <gtest/gtest.h>

#include <map>

#include "platform/Ewmh.h"

namespace {

TEST(Ewmh, FrameExtentsAreLeftRightTopBottomAndNeverAsWideAsAScreen) {
    struct Case {
        std::vector<uint32_t> extents;
        bool frame;
        FrameMargins margins;  // left, top, right, bottom
    } cases[] = {
        {{1, 2, 3, 4}, true, {1, 3, 2, 4}},
        {{0, 0, 0, 0}, true, {0, 0, 0, 0}},
        {{4095, 0, 28, 4095}, true, {4095, 28, 0, 4095}},
        {{4096, 0, 28, 0}, false, {}},
        {{0, 0, 0, 0xFFFFFFFFu}, false, {}},  // not a negative width either
        {{1, 2, 3}, false, {}},
        {{1, 2, 3, 4, 5}, false, {}},
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<FrameMargins> m = Ewmh::FrameOf(c.extents);
        ASSERT_EQ(m.has_value(), c.frame) << c.extents.size() << " values";
        if (!m) continue;
        EXPECT_EQ(m->left, c.margins.left);
        EXPECT_EQ(m->top, c.margins.top);
        EXPECT_EQ(m->right, c.margins.right);
        EXPECT_EQ(m->bottom, c.margins.bottom);
    }
}

TEST(Ewmh, AWindowManagerRunsOnlyWhereItsCheckWindowNamesItself) {
    constexpr uint32_t root = 1, wm = 7;
    struct Case {
        const char* what;
        std::map<uint32_t, std::vector<uint32_t>> checks;  // each window's _NET_SUPPORTING_WM_CHECK
        bool runs;
    } cases[] = {
        {"running", {{root, {wm}}, {wm, {wm}}}, true},
        {"none named", {}, false},
        {"the root names None", {{root, {0}}, {0, {0}}}, false},
        {"a stale check window, gone", {{root, {wm}}}, false},
        {"a check window naming another", {{root, {wm}}, {wm, {8}}}, false},
        {"not one window", {{root, {wm, wm}}, {wm, {wm}}}, false},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> read;
        const bool runs = Ewmh::ManagerRuns(root, [&](uint32_t window) {
            read.push_back(window);
            const auto it = c.checks.find(window);
            return it == c.checks.end() ? std::vector<uint32_t>{} : it->second;
        });
        EXPECT_EQ(runs, c.runs) << c.what;
        // The X server is never asked about a window the root does not name (None included).
        for (uint32_t window : read) EXPECT_TRUE(window == root || window == wm) << c.what << ": read " << window;
    }
}

TEST(Ewmh, SupportedMeansNamedInTheList) {
    const std::vector<uint32_t> supported = {301, 302, 417};
    EXPECT_TRUE(Ewmh::Supports(supported, 302));
    EXPECT_FALSE(Ewmh::Supports(supported, 303));
    EXPECT_FALSE(Ewmh::Supports({}, 302));
    EXPECT_FALSE(Ewmh::Supports({0, 302}, 0));  // None is no feature
}

TEST(Ewmh, TheFrameIsReadUntilTheAnswerHoldsOne) {
    // No answer, then a half-written one, then the frame.
    const std::vector<std::vector<uint32_t>> answers = {{}, {5, 5}, {5, 6, 30, 7}};
    size_t reads = 0;
    const std::optional<FrameMargins> m = Ewmh::AwaitFrame([&] { return answers[std::min(reads++, answers.size() - 1)]; },
                                                           std::chrono::hours(1));
    ASSERT_TRUE(m);
    EXPECT_EQ(reads, 3u);
    EXPECT_EQ(m->top, 30);
    EXPECT_EQ(m->right, 6);
}

TEST(Ewmh, AWindowManagerThatNeverAnswersCostsOnlyTheWait) {
    size_t reads = 0;
    EXPECT_FALSE(Ewmh::AwaitFrame(
        [&] {
            ++reads;
            return std::vector<uint32_t>{4096, 0, 0, 0};
        },
        std::chrono::milliseconds(0)));
    EXPECT_EQ(reads, 1u);
}

}  // namespace
