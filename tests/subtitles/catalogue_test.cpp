// The catalogue: which languages there are, which file a language is read from, and what the
// lookup gives for a text the piece shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../textfiles/TempFolder.h"
#include "platform/LanguageCode.h"
#include "platform/LanguageNames.h"
#include "platform/Subtitles.h"
#include "support/ScriptedDialogs.h"
#include "support/TestApplication.h"

namespace {

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        if (old) oldDataHome_ = old, hadDataHome_ = true;
        ::setenv("XDG_DATA_HOME", folder.path("data").c_str(), 1);
        StartTestApplication();
    }
    void TearDown() override {
        Subtitles::Off();
        EndTestApplication();
        if (hadDataHome_) ::setenv("XDG_DATA_HOME", oldDataHome_.c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }
    std::vector<std::string> folders() const { return Subtitles::Folders(folder.path("program")); }
    static std::string po(const std::string& id, const std::string& str) {
        return "msgid \"" + id + "\"\nmsgstr \"" + str + "\"\n";
    }

    TempFolder folder;
    ScriptedDialogs dialogs;

private:
    std::string oldDataHome_;
    bool hadDataHome_ = false;
};

TEST_F(Catalogue, ThePlayersOwnFileWinsOverTheShippedOne) {
    folder.write("program/lang/en.po", po("求める", "Seek"));
    folder.write("program/lang/de.po", po("求める", "Suchen"));
    folder.write("data/poroneka/lang/en.po", po("求める", "Ask"));
    folder.write("data/poroneka/lang/fr.po", po("求める", "Chercher"));
    folder.write("program/lang/README.txt", "not a language");
    folder.write("program/lang/../x.po", "outside");
    folder.write("program/lang/Bad Name.po", po("求める", "no"));

    EXPECT_EQ(folders(), (std::vector<std::string>{folder.path("data/poroneka/lang"), folder.path("program/lang")}));
    EXPECT_EQ(Subtitles::Languages(folders()), (std::vector<std::string>{"de", "en", "fr"}));
    EXPECT_EQ(Subtitles::FileOf("en", folders()), folder.path("data/poroneka/lang/en.po"));
    EXPECT_EQ(Subtitles::FileOf("de", folders()), folder.path("program/lang/de.po"));
    EXPECT_EQ(Subtitles::FileOf("it", folders()), "");
    EXPECT_EQ(Subtitles::FileOf("../x", folders()), "");

    ASSERT_TRUE(Subtitles::Load("en", folders()));
    EXPECT_EQ(Subtitles::Of("求める"), "Ask");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Catalogue, TheLookupGivesPlainTextOnlyWhereThereIsATranslation) {
    EXPECT_EQ(Subtitles::Of("求める"), "") << "off until chosen";
    Subtitles::Use({{"求める", "Seek"},
                    {"OK", "OK"},
                    {"与える", "\nGi\x1B[31mve\x07\n"},
                    {"確認", "<b>Confirm</b> %1 &amp;\nnow"},
                    {"不思議不思議", "\n\n"}});
    EXPECT_TRUE(Subtitles::On());
    EXPECT_EQ(Subtitles::Of("求める"), "Seek");
    EXPECT_EQ(Subtitles::Of("はい(&Y)"), "") << "no translation";
    EXPECT_EQ(Subtitles::Of("OK"), "") << "the same text twice is shown once";
    EXPECT_EQ(Subtitles::Of("与える"), "Gi[31mve") << "control characters and the outer line ends go";
    EXPECT_EQ(Subtitles::Of("確認"), "<b>Confirm</b> %1 &amp;\nnow") << "kept as written, shown as plain text";
    EXPECT_EQ(Subtitles::Of("不思議不思議"), "");
    Subtitles::Off();
    EXPECT_EQ(Subtitles::Of("求める"), "");
}

// A button's key is its caption's: the access key's mark in a translation is not shown.
TEST_F(Catalogue, AButtonsSubtitleShowsWithoutTheAccessKeysMark) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Yes", "Yes"},   {"是(&Y)", "是(Y)"},       {"Ja", "Ja"},  {"Tom && Jerry", "Tom & Jerry"},
        {"&&&Oui", "&Oui"}, {"Non&", "Non"},          {"&", ""},     {"&&", "&"},
    };
    for (const auto& [translation, shown] : cases) {
        Subtitles::Use({{"はい(&Y)", translation}});
        EXPECT_EQ(Subtitles::OfButton("はい(&Y)"), shown) << translation;
        EXPECT_EQ(Subtitles::Of("はい(&Y)"), translation) << "a box's text keeps its & as written";
    }
    EXPECT_EQ(Subtitles::OfButton("いいえ(&N)"), "") << "no translation";
}

TEST_F(Catalogue, ABadFileIsReportedAndThePieceGoesOnWithout) {
    folder.write("program/lang/en.po", po("求める", "Seek") + "\nmsgid \"与える\"\nmsgstr \"Give\n");
    Subtitles::Use({{"求める", "from before"}});
    EXPECT_FALSE(Subtitles::Load("en", folders()));
    EXPECT_FALSE(Subtitles::On());
    EXPECT_EQ(Subtitles::Of("求める"), "");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const BoxRequest& box = dialogs.boxes[0];
    EXPECT_EQ(box.Kind, BoxKind::Error);
    EXPECT_EQ(box.Caption, "ぽろねか");
    EXPECT_NE(box.Text.find(folder.path("program/lang/en.po")), std::string::npos) << box.Text;
    EXPECT_NE(box.Text.find("line 5"), std::string::npos) << box.Text;
    EXPECT_NE(box.Text.find("closing quote"), std::string::npos) << box.Text;
}

TEST(SubtitleLanguage, CodesAreWhatAFileNameMayCarry) {
    const std::pair<const char*, bool> cases[] = {
        {"en", true},  {"pt_BR", true}, {"sr@latin", true}, {"zh_Hant", true}, {"ast", true},
        {"", false},   {"e", false},    {"engl", false},    {"EN", false},     {"en_", false},
        {"../en", false}, {"en/x", false}, {"en.po", false}, {"en_B", false}, {"en US", false},
    };
    for (const auto& [code, valid] : cases) EXPECT_EQ(ValidLanguageCode(code), valid) << code;
}

TEST(SubtitleLanguage, TheLocalePicksItsLanguageElseEnglish) {
    const std::vector<std::string> there{"de", "en", "pt_BR"};
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"},       {"pt_BR.UTF-8", "pt_BR"}, {"pt-BR", "pt_BR"},
        {"pt_PT", "en"},       {"ja_JP.UTF-8", "en"}, {"C", "en"},           {"", "en"},
        {"de_AT@euro", "de"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(Subtitles::ForLocale(locale, there), language) << locale;
    EXPECT_EQ(Subtitles::ForLocale("ja_JP", {"fr"}), "") << "neither the locale's nor English";
}

TEST(SubtitleLanguage, ANamedLanguageIsMatchedAsTheLocaleIs) {
    const std::vector<std::string> there{"de", "en", "pt_BR", "sr@latin"};
    const std::pair<const char*, const char*> cases[] = {
        {"en", "en"},         {"EN", "en"},         {"en_US", "en"},  {"en-GB", "en"},     {"En_gb.UTF-8", "en"},
        {"pt_br", "pt_BR"},   {"PT-BR", "pt_BR"},   {"pt", ""},       {"sr@latin", "sr@latin"},
        {"sr_RS@latin", "sr@latin"}, {"sr", ""},    {"fr", ""},       {"", ""},          {"../en", ""},
        {"e", ""},            {"english", ""},      {"@latin", ""},   {"en/../de", ""},
    };
    for (const auto& [asked, language] : cases) EXPECT_EQ(Subtitles::Matching(asked, there), language) << asked;
}

// Chinese is told apart by its script, which a locale names by its region and a browser's
// tag often by the script itself; the player's languages are tried in their order.
TEST(SubtitleLanguage, ChineseByItsScriptAndThePlayersLanguagesInTheirOrder) {
    const std::vector<std::string> there{"en", "ko", "pt_BR", "zh_CN", "zh_TW"};
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh_CN"}, {"zh-CN", "zh_CN"},  {"zh_SG", "zh_CN"},      {"zh", "zh_CN"},
        {"zh-Hans", "zh_CN"},     {"zh-Hans-HK", "zh_CN"}, {"zh_TW.UTF-8", "zh_TW"}, {"zh-TW", "zh_TW"},
        {"zh_HK", "zh_TW"},       {"zh-MO", "zh_TW"},  {"zh-Hant", "zh_TW"},    {"zh-Hant-HK", "zh_TW"},
        {"ko-KR", "ko"},          {"pt-Latn-BR", "pt_BR"}, {"pt", ""},          {"pt_PT", ""},
        {"ja", ""},               {"", ""},
    };
    for (const auto& [preferred, language] : cases) EXPECT_EQ(LanguageFor(preferred, there), language) << preferred;
    EXPECT_EQ(LanguageFor("zh_TW", {"zh_CN"}), "") << "no Simplified for a Traditional reader";
    EXPECT_EQ(LanguageFor("zh_CN", {"zh_TW"}), "");
    EXPECT_EQ(LanguageFor(std::vector<std::string>{"it", "pt-PT", "zh-HK", "ko"}, there), "zh_TW");
    EXPECT_EQ(LanguageFor(std::vector<std::string>{}, there), "");
    EXPECT_EQ(Subtitles::ForLocale(std::vector<std::string>{"", "it-IT"}, there), "en");
    EXPECT_EQ(Subtitles::ForLocale(std::vector<std::string>{"ko", "zh-TW"}, there), "ko");
}

// Each language is named in itself, on every backend; a code the table does not know still
// names what it can.
TEST(SubtitleLanguage, EachLanguageIsNamedInItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"},           {"de", "Deutsch"},      {"es", "Español"},
        {"fr", "Français"},          {"ko", "한국어"},       {"pt_BR", "Português (Brasil)"},
        {"ru", "Русский"},           {"zh_CN", "中文（简体）"}, {"zh_TW", "中文（繁體）"},
        {"ja", "日本語"},            {"fr_CA", "Français (CA)"}, {"ca@valencia", "Català (valencia)"},
        {"sr@latin", "Srpski"},      {"xx", "xx"},           {"xx_YY", "xx_YY"},
        {"../en", "../en"},          {"", ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(LanguageName(code), name) << code;
}

TEST(SubtitleLanguage, TheChoiceListsLanguagesByCodeEachOnce) {
    EXPECT_EQ(LanguagesInOrder({"zh_TW", "en", "zh_CN", "de", "en", "pt_BR", "../x", "EN", "pt"}),
              (std::vector<std::string>{"de", "en", "pt", "pt_BR", "zh_CN", "zh_TW"}));
}

}  // namespace
