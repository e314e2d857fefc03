// Start-up and closing of the window, run the way the platform runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "support/GameFixture.h"

namespace {

// gtest has already run SetUp when a test body begins. The table tests still call restart at the
// top of every turn, the first included, so that all their cases start from the same state.
class Lifecycle : public GameFixture {
protected:
    // A fresh window and asset folder for the next case of a table.
    void restart() {
        TearDown();
        // Emptied between TearDown and SetUp, so the box counts checked in the next case do not
        // include boxes from the last one. The callback goes too, since it may refer to a test's
        // local variables.
        dialogs.boxes.clear();
        dialogs.whileOpen = nullptr;
        // The record is deleted so that a case cannot pass by reading the file an earlier case
        // saved.
        assets.remove("dat/my.dat");
        SetUp();
    }
    // Goes through deliver instead of calling OnCreate directly. A failing start-up then shows up
    // as an error box in dialogs, where the tests look for it, and not as an exception in the test
    // body.
    void create() {
        deliver([this] { form->OnCreate(form); });
    }
    // True when the image holds a 150 x 200 picture with the colour of title.bmp in two opposite
    // corners, so a picture of another size or one filled only in part does not count. HasBitmap
    // is asked first, so Bitmap is not reached for an empty image.
    bool holdsTitle(TImage* image) {
        if (!image->HasBitmap()) return false;
        TCanvas& c = image->Bitmap();
        return c.Width() == 150 && c.Height() == 200 && c.Pixel(0, 0) == AssetFolder::PictureColor("title.bmp") &&
               c.Pixel(149, 199) == AssetFolder::PictureColor("title.bmp");
    }
    // Gives the text of the first error box, or an empty string when there is none; searching that
    // for a file name finds nothing, so the check fails with a plain message.
    std::string errorText() const {
        for (const BoxRequest& b : dialogs.boxes)
            if (b.Kind == BoxKind::Error) return b.Text;
        return std::string();
    }
};

// breakFiles spoils the folder before start-up, and the remaining fields say how far start-up must
// have got. A playCount of 0 means the record was not read.
struct StartCase {
    const char* name;
    std::function<void(const AssetFolder&)> breakFiles;
    const char* fileInError;  // nullptr: no error box
    int32_t playCount;
    bool creditReset;
    bool titlesLoaded;
};

}  // namespace

TEST_F(Lifecycle, StartUpStepsAndWhereEachFailureStopsThem) {
    // The rows together fix the order of the steps: my.dat, name.dat, clearing CreditHidden, then
    // title.bmp. Without name.dat the count is already 7 but CreditHidden is still 1; without
    // title.bmp both steps are done and just the pictures are missing.
    const StartCase cases[] = {
        {"all files there", [](const AssetFolder&) {}, nullptr, 7, true, true},
        {"my.dat missing", [](const AssetFolder& a) { a.remove("dat/my.dat"); }, "my.dat", 0, false, false},
        {"dat folder missing", [](const AssetFolder& a) { a.remove("dat"); }, "my.dat", 0, false, false},
        {"name.dat missing", [](const AssetFolder& a) { a.remove("dat/name.dat"); }, "name.dat", 7, false, false},
        {"title.bmp missing", [](const AssetFolder& a) { a.remove("cg/title.bmp"); }, "title.bmp", 7, true, false},
        {"title.bmp not a bitmap", [](const AssetFolder& a) { a.write("cg/title.bmp", "not a picture at all"); },
         "title.bmp", 7, true, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Written before breakFiles runs, or the cases that remove my.dat would have it put back.
        assets.write("dat/my.dat", "7\r\n");
        c.breakFiles(assets);
        CreditHidden = 1;  // so the step that clears it can be seen to run or not

        create();

        // An ASSERT, because the lines below read boxes[0] and must not run on an empty list.
        ASSERT_EQ(dialogs.boxes.size(), c.fileInError ? 1u : 0u) << (dialogs.boxes.empty() ? "" : dialogs.boxes[0].Text);
        if (c.fileInError) {
            EXPECT_EQ(dialogs.boxes[0].Kind, BoxKind::Error);
            EXPECT_EQ(dialogs.boxes[0].Caption, "ぽろねか");
            EXPECT_NE(errorText().find(c.fileInError), std::string::npos) << errorText();
        }
        EXPECT_EQ(PlayRecord.PlayCount, c.playCount);
        EXPECT_EQ(CreditHidden, c.creditReset ? 0 : 1);
        EXPECT_EQ(holdsTitle(form->bak1), c.titlesLoaded);
        EXPECT_EQ(holdsTitle(form->bak2), c.titlesLoaded);
        // holdsTitle is also false for a wrong picture, so this makes sure that the images hold
        // none at all.
        if (!c.titlesLoaded) {
            EXPECT_FALSE(form->bak1->HasBitmap());
            EXPECT_FALSE(form->bak2->HasBitmap());
        }
        EXPECT_FALSE(form->cg->HasBitmap()) << "start-up draws nothing";
    }
}

// A failing start-up is reported and the window is still made, ready to be shown.
TEST_F(Lifecycle, CreateFormReportsAFailingStartUpAndKeepsTheWindow) {
    assets.remove("cg/title.bmp");
    TForm1* made = nullptr;
    Application->CreateForm(made);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dialogs.count(BoxKind::Error), 1);
    EXPECT_EQ(Application->MainForm(), made);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_FALSE(made->Visible());
}

TEST_F(Lifecycle, NameTableIsFilledAtStart) {
    assets.write("dat/name.dat", "大空\r\nアゲハ\r\n");
    create();
    ASSERT_EQ(dialogs.boxes.size(), 0u) << dialogs.boxes[0].Text;
    EXPECT_FALSE(NameTable[0].empty());
    EXPECT_FALSE(NameTable[1].empty());
    // The two lines of the file fill entries 0 and 1, and the table stays empty after them.
    EXPECT_TRUE(NameTable[2].empty());
}

TEST_F(Lifecycle, ClosingCountsThePlayShowsItsLineAndSaves) {
    struct CloseCase {
        const char* saved;
        const char* line;
        const char* written;
        int32_t count;
    };
    // The closing line depends on the count after it has been raised: a saved 8 becomes 9 and
    // shows the first text, a saved 9 becomes 10 and shows the other, as do higher counts.
    // Negative counts are raised like the rest, and an empty file reads as 0, so 1 is written.
    const CloseCase cases[] = {
        {"8\r\n", "不思議不思議", "9\r\n", 9},
        {"9\r\n", "解読できた。", "10\r\n", 10},
        {"10\r\n", "解読できた。", "11\r\n", 11},
        {"-3\r\n", "不思議不思議", "-2\r\n", -2},
        {"", "不思議不思議", "1\r\n", 1},
        // The count stops at the top rather than wrapping to a negative number.
        {"2147483647\r\n", "解読できた。", "2147483647\r\n", std::numeric_limits<int32_t>::max()},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(std::string("saved ") + c.saved);
        restart();
        assets.write("dat/my.dat", c.saved);
        create();
        ASSERT_EQ(dialogs.boxes.size(), 0u) << dialogs.boxes[0].Text;

        form->Close();

        ASSERT_EQ(dialogs.boxes.size(), 1u) << dialogs.boxes.back().Text;
        EXPECT_EQ(dialogs.boxes[0].Kind, BoxKind::Message);
        EXPECT_EQ(dialogs.boxes[0].Caption, "ぽろねか");
        EXPECT_EQ(dialogs.boxes[0].Text, c.line);
        EXPECT_EQ(PlayRecord.PlayCount, c.count);
        EXPECT_EQ(assets.read("dat/my.dat"), c.written);
        EXPECT_TRUE(Application->Terminated()) << "closing the main window ends the program";
    }
}

// The record is saved only after the closing line has been dismissed.
TEST_F(Lifecycle, RecordIsWrittenAfterTheClosingLine) {
    assets.write("dat/my.dat", "4\r\n");
    create();
    std::string fileWhileOpen;
    // The callback runs while the box is open and captures the file as it is at that moment. It
    // must still hold the old 4, although the finished close leaves 5.
    dialogs.whileOpen = [&](const BoxRequest&) { fileWhileOpen = assets.read("dat/my.dat"); };
    form->Close();
    EXPECT_EQ(fileWhileOpen, "4\r\n");
    EXPECT_EQ(assets.read("dat/my.dat"), "5\r\n");
}

// A record that cannot be written is reported, and the window closes all the same:
// a player must never be left with a window that will not close.
TEST_F(Lifecycle, FailedSaveIsReportedAndTheWindowStillCloses) {
    const struct {
        const char* name;
        std::function<void(const AssetFolder&)> breakFiles;
    } cases[] = {
        {"dat folder gone", [](const AssetFolder& a) { a.remove("dat"); }},
        {"my.dat is a folder",
         [](const AssetFolder& a) {
             a.remove("dat/my.dat");
             // Here dat itself stays, but a folder takes the record's name, so the failure comes
             // from the target and not from a missing path.
             std::filesystem::create_directories(a.path("dat/my.dat"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        assets.write("dat/my.dat", "9\r\n");
        create();
        ASSERT_EQ(dialogs.boxes.size(), 0u) << dialogs.boxes[0].Text;
        // The files are broken after start-up has passed without a box, so the error that follows
        // can come only from the save.
        c.breakFiles(assets);

        form->Close();

        // The order matters: the closing line is shown first and the error second, because saving
        // starts after the line is dismissed.
        ASSERT_EQ(dialogs.boxes.size(), 2u);
        EXPECT_EQ(dialogs.boxes[0].Kind, BoxKind::Message);
        EXPECT_EQ(dialogs.boxes[0].Text, "解読できた。");
        EXPECT_EQ(dialogs.boxes[1].Kind, BoxKind::Error);
        EXPECT_EQ(dialogs.boxes[1].Caption, "ぽろねか");
        EXPECT_NE(dialogs.boxes[1].Text.find("my.dat"), std::string::npos) << dialogs.boxes[1].Text;
        // The count is raised in memory from 9 to 10 and is not taken back when the save fails.
        EXPECT_EQ(PlayRecord.PlayCount, 10);
        EXPECT_TRUE(Application->Terminated());

        // Once closed, another close request counts nothing and shows nothing.
        form->Close();
        EXPECT_EQ(dialogs.boxes.size(), 2u);
        EXPECT_EQ(PlayRecord.PlayCount, 10);
    }
}
