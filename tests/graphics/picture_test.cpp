// The picture control's bitmap: created white at the control's size on first use,
// replaced at the file's own size by loading, kept as it was when loading fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../bmp/BmpWriter.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

namespace {

class PictureTest : public testing::Test {
protected:
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer, and
    // tmpl then holds the real name. The slash added here lets every test join a file name
    // straight on.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "poroneka-picture-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl + "/";
        image_.SetBounds(312, 0, 53, 57);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A bitmap whose top-left pixel is `corner` and every other pixel `rest`.
    void writePicture(const std::string& name, int w, int h, uint32_t corner, uint32_t rest) {
        // Rows are indexed by y, then x, and both sizes must be at least 1 for the corner to
        // exist. Colours read as 0xRRGGBB: 0x123456 is expected back as red 0x12, green 0x34, blue
        // 0x56.
        std::vector<std::vector<uint32_t>> rows(size_t(h), std::vector<uint32_t>(size_t(w), rest));
        rows[0][0] = corner;
        const bmp::Bytes b = bmp::encode({.width = w, .height = h, .pixels = bmp::packRows(rows, 24)});
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a test loads it.
        std::ofstream(dir_ + name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }

    std::string dir_;
    // Declared before the image, which takes its address; members are destroyed in reverse order,
    // so the image goes first.
    TForm form_;
    TImage image_{&form_};
};

}  // namespace

TEST_F(PictureTest, FirstUseOfAnEmptyControlsCanvasGivesAWhiteBitmapOfItsSize) {
    EXPECT_FALSE(image_.HasBitmap());
    EXPECT_EQ(image_.Picture.Width(), 0);
    TCanvas& c = image_.Canvas();
    EXPECT_TRUE(image_.HasBitmap());
    EXPECT_EQ(c.Width(), 53);
    EXPECT_EQ(c.Height(), 57);
    EXPECT_EQ(c.Pixel(0, 0), clWhite);
    EXPECT_EQ(c.Pixel(52, 56), clWhite);
    c.SetPixel(3, 3, clBlue);
    EXPECT_EQ(image_.Canvas().Pixel(3, 3), clBlue);  // later uses keep the same bitmap
}

TEST_F(PictureTest, LoadingReplacesTheBitmapAtTheFilesOwnSizeAndTheControlKeepsItsSize) {
    // Makes the white 53 by 57 bitmap first, so that the load has something to replace.
    image_.Canvas();
    writePicture("a1.bmp", 150, 200, 0x123456, 0xFF8000);
    int changes = 0;
    // The callback carries its state through the pointer, so the lambda captures nothing and the
    // counter must outlive both loads below.
    image_.Bitmap().SetOnChange([](void* n) { ++*static_cast<int*>(n); }, &changes);
    image_.Picture.LoadFromFile(dir_ + "a1.bmp");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(image_.Picture.Width(), 150);
    EXPECT_EQ(image_.Picture.Height(), 200);
    EXPECT_EQ(image_.Canvas().Width(), 150);
    EXPECT_EQ(image_.Width(), 53);
    EXPECT_EQ(image_.Height(), 57);
    EXPECT_EQ(image_.Canvas().Pixel(0, 0), RGBColor(0x12, 0x34, 0x56));
    // The last pixel of the last row: together with the odd corner it would show rows upside down
    // or red and blue swapped.
    EXPECT_EQ(image_.Canvas().Pixel(149, 199), RGBColor(0xFF, 0x80, 0x00));

    // Smaller than the bitmap before it, so the size must go down as well as up.
    writePicture("small.bmp", 20, 10, 0x000000, 0x00FF00);
    image_.Picture.LoadFromFile(dir_ + "small.bmp");
    EXPECT_EQ(image_.Canvas().Width(), 20);
    EXPECT_EQ(image_.Canvas().Height(), 10);
}

TEST_F(PictureTest, AFailedLoadLeavesTheBitmapAsItWas) {
    writePicture("a1.bmp", 4, 4, 0xABCDEF, 0x000000);
    image_.Picture.LoadFromFile(dir_ + "a1.bmp");
    // Starts with the BMP signature but has no valid header after it, so the file opens and fails
    // only as a picture; the missing one fails on opening.
    std::ofstream(dir_ + "b1.bmp") << "BM not really";
    EXPECT_THROW(image_.Picture.LoadFromFile(dir_ + "b1.bmp"), EInvalidGraphic);
    EXPECT_THROW(image_.Picture.LoadFromFile(dir_ + "missing.bmp"), EFOpenError);
    EXPECT_EQ(image_.Canvas().Width(), 4);
    EXPECT_EQ(image_.Canvas().Pixel(0, 0), RGBColor(0xAB, 0xCD, 0xEF));
}

TEST_F(PictureTest, NamesFromAWindowsFolderAreFoundWhateverTheirCase) {
    writePicture("a1.bmp", 3, 3, 0x0000FF, 0x0000FF);
    // The file on disk is a1.bmp, which a plain open would miss on a case-sensitive file system.
    image_.Picture.LoadFromFile(dir_ + "A1.BMP");
    EXPECT_EQ(image_.Canvas().Pixel(1, 1), clBlue);
}
