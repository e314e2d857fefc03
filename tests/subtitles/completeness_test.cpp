// Every shipped translation covers every text the piece can show, and nothing else; with
// subtitles on, each box the story opens carries its translation, and with them off nothing.
#include <gmock/gmock.h>

#include <dirent.h>

#include <set>
#include <string>
#include <vector>

#include "platform/LanguageNames.h"
#include "platform/PoReader.h"
#include "platform/Subtitles.h"
#include "support/GameFixture.h"

namespace {

std::vector<std::string> shippedPoFiles() {
    std::vector<std::string> files;
    DIR* dir = ::opendir(PORONEKA_LANG_DIR);
    if (!dir) return files;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ".po") == 0)
            files.push_back(std::string(PORONEKA_LANG_DIR) + "/" + name);
    }
    ::closedir(dir);
    return files;
}

class EveryText : public GameFixture {
protected:
    // Plays as a player would, pressing the four buttons in turn until the window closes:
    // every stage of both tracks comes up on the way.
    void play(int savedCount, int randomChoice, TModalResult answer) {
        PlayRecord.PlayCount = savedCount;
        random.fallback = randomChoice;
        dialogs.answers.assign(1, answer);
        shown.insert(form->Caption());
        for (TBitBtn* b : {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn4}) shown.insert(b->Caption());
        for (int round = 0; round < 100 && !Application->Terminated(); ++round)
            for (TBitBtn* b : {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn4})
                if (!Application->Terminated()) b->Click();
        ASSERT_TRUE(Application->Terminated());
        for (const BoxRequest& box : dialogs.boxes) {
            ASSERT_NE(box.Kind, BoxKind::Error) << box.Text;
            shown.insert(box.Text);
            shown.insert(box.Caption);
            shown.insert(box.Buttons.begin(), box.Buttons.end());
        }
    }
    std::set<std::string> shown;
};

TEST_F(EveryText, EveryShippedTranslationHasEveryTextThePieceShowsAndNoOther) {
    play(10, 0, mrYes);  // from the tenth play on, the right ending lets the play go on
    TearDown();
    SetUp();
    play(0, 1, mrNo);
    ASSERT_GE(shown.size(), 30u) << "the plays did not reach every stage";

    const std::vector<std::string> files = shippedPoFiles();
    ASSERT_FALSE(files.empty()) << "no PO file in " << PORONEKA_LANG_DIR;
    for (const std::string& file : files) {
        std::set<std::string> entries;
        for (const auto& [id, str] : ReadPoFile(file).Strings) entries.insert(id);
        for (const std::string& text : shown) EXPECT_TRUE(entries.count(text)) << file << " does not translate " << text;
        for (const std::string& id : entries) EXPECT_TRUE(shown.count(id)) << file << " translates " << id << ", which is never shown";
    }
}

// A shipped language is offered by its own name, never by its bare code.
TEST(ShippedLanguages, EachHasANameOfItsOwn) {
    const std::vector<std::string> files = shippedPoFiles();
    ASSERT_FALSE(files.empty()) << "no PO file in " << PORONEKA_LANG_DIR;
    for (const std::string& file : files) {
        const size_t slash = file.rfind('/');
        const std::string code = file.substr(slash + 1, file.size() - slash - 4);
        EXPECT_NE(LanguageName(code), code) << file;
    }
}

class StoryBoxes : public GameFixture {
protected:
    void TearDown() override {
        Subtitles::Off();
        GameFixture::TearDown();
    }
    // The first lines of the left track: rule L1 at the first left press after two right ones.
    void reachFirstLines() {
        random.fallback = 0;
        form->BitBtn2->Click();
        form->BitBtn2->Click();
        form->BitBtn1->Click();
    }
};

TEST_F(StoryBoxes, WithEnglishSubtitlesEachBoxCarriesTheEnglishOfItsTexts) {
    Subtitles::Use(ReadPoFile(std::string(PORONEKA_LANG_DIR) + "/en.po").Strings);
    reachFirstLines();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    const BoxRequest& first = dialogs.boxes[0];
    EXPECT_EQ(first.Text, "大空「寂しい」") << "the original stays as it is";
    EXPECT_EQ(first.TextSubtitle, "Ōzora: “I’m lonely.”");
    EXPECT_EQ(first.Caption, "ぽろねか");
    EXPECT_EQ(first.CaptionSubtitle, "Poroneka");
    EXPECT_THAT(first.ButtonSubtitles, ::testing::ElementsAre("")) << "OK is the same in English";

    // The question box: its caption and both buttons.
    LeftSeekCount = 25;
    RightGiveCount = 24;
    RightStage = 1;
    dialogs.boxes.clear();
    form->BitBtn3->Click();
    ASSERT_FALSE(dialogs.boxes.empty());
    const BoxRequest& question = dialogs.boxes[0];
    EXPECT_EQ(question.Kind, BoxKind::Confirmation);
    EXPECT_EQ(question.CaptionSubtitle, "Confirm");
    EXPECT_THAT(question.ButtonSubtitles, ::testing::ElementsAre("Yes", "No"));
}

TEST_F(StoryBoxes, WithoutSubtitlesTheBoxesAreAsEver) {
    reachFirstLines();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    for (const BoxRequest& box : dialogs.boxes) {
        EXPECT_EQ(box.TextSubtitle, "");
        EXPECT_EQ(box.CaptionSubtitle, "");
        EXPECT_TRUE(box.ButtonSubtitles.empty());
    }
}

// An error box's text is the program's own message, in the player's language already.
TEST_F(StoryBoxes, AnErrorBoxsMessageIsNotLookedUp) {
    Subtitles::Use({{"the message", "subtitled"}, {"ぽろねか", "Poroneka"}});
    ShowErrorBox("the message");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].TextSubtitle, "");
    EXPECT_EQ(dialogs.boxes[0].CaptionSubtitle, "Poroneka");
}

}  // namespace
