// The random generator and case-insensitive file names.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "TempFolder.h"
#include "platform/FileNames.h"
#include "platform/Random.h"

namespace {

TEST(RandomTest, SameSeedGivesTheSameDraws) {
    SetRandomSeed(2024);
    // The first twenty draws are kept and then compared one by one after reseeding, so state that
    // survived SetRandomSeed would show as a mismatch.
    std::vector<int32_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random(1000));
    SetRandomSeed(2024);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(1000), first[size_t(i)]);
}

TEST(RandomTest, DrawsStayInRangeAndNonPositiveBoundsGiveZero) {
    SetRandomSeed(7);
    // A bound of 1 leaves 0 as its one legal draw, and INT32_MAX is the largest bound the type can
    // hold.
    for (int32_t n : {1, 2, 3, 7, 10, 50, 1000, INT32_MAX})
        for (int i = 0; i < 2000; ++i) {
            int32_t r = Random(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
        }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
}

// With n near 1.5 * 2^30, taking the remainder of a raw 32-bit draw makes the lower half
// of the range come up 56% of the time; every result must stay equally likely.
TEST(RandomTest, LargeBoundsAreNotBiasedTowardsSmallValues) {
    SetRandomSeed(99);
    // 0x60000000 is 1.5 * 2^30, and 2^32 holds it twice with 2^30 values left over. A plain
    // remainder would drop that rest onto the whole lower half (0.75 * 2^30) and a third of the
    // upper one, giving 2.25 / 4 = 56.25%.
    const int32_t n = 0x60000000;
    int lower = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) lower += Random(n) < n / 2;
    // The share of 200000 fair draws has a standard deviation near 0.0011, so 0.01 is wide enough
    // for chance and still far too narrow for 0.5625.
    EXPECT_NEAR(double(lower) / draws, 0.5, 0.01);
}

TEST(RandomTest, SmallBoundsHitEveryValueEvenly) {
    SetRandomSeed(5);
    int counts[10] = {};
    for (int i = 0; i < 100000; ++i) ++counts[Random(10)];
    // A fair count spreads by about sqrt(100000 * 0.1 * 0.9) = 95, so 500 allows roughly five
    // deviations.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(RandomTest, AnInstalledSourceAnswersInsteadOfTheGenerator) {
    struct Fixed : RandomSource {
        int32_t asked = 0;
        int32_t Next(int32_t n) override {
            asked = n;
            return n - 1;
        }
    } fixed;
    SetRandomSource(&fixed);
    EXPECT_EQ(Random(50), 49);
    EXPECT_EQ(fixed.asked, 50);
    // The source lives on this test's stack, so it must be taken out before the test returns. The
    // checks above are EXPECTs, which do not return early and skip this line.
    SetRandomSource(nullptr);
}

TEST(FileNamesTest, ResolvesNamesWrittenInAnotherCase) {
    TempFolder dir;
    dir.write("CG/A1.BMP", "x");
    dir.write("dat/my.dat", "x");
    EXPECT_EQ(ResolveFileName(dir.path("dat/my.dat")), dir.path("dat/my.dat")) << "an exact name is kept";
    EXPECT_EQ(ResolveFileName(dir.path("cg/a1.bmp")), dir.path("CG/A1.BMP"));
    // path("") already ends in a slash, so adding /cg puts two in a row, and the result is
    // expected to keep both.
    EXPECT_EQ(ResolveFileName(dir.path("") + "/cg/a1.bmp"), dir.path("") + "/CG/A1.BMP") << "doubled separator";
    EXPECT_EQ(ResolveFileName(dir.path("cg/new.bmp")), dir.path("CG/new.bmp")) << "a new file lands in the folder that is there";
    EXPECT_EQ(ResolveFileName(dir.path("none/a1.bmp")), dir.path("none/a1.bmp"));
}

TEST(FileNamesTest, PicksTheSameEntryWhateverTheFolderOrder) {
    TempFolder dir;
    dir.write("cg/B1.bmp", "upper");
    dir.write("cg/b1.BMP", "lower");
    // Neither entry equals b1.bmp exactly, so two names match once case is ignored. The expected
    // one comes first in byte order, because 'B' (0x42) sorts before 'b' (0x62). On a file system
    // that ignores case, both writes would land in one file.
    EXPECT_EQ(ResolveFileName(dir.path("cg/b1.bmp")), dir.path("cg/B1.bmp"));
}

}  // namespace
