// The language of the program's messages, chosen above the backend: the first of the player's
// languages the program has them in, English (their own) where that comes first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HeadlessBackend.h"
#include "platform/Messages.h"
#include "platform/Translations.h"

namespace {

class Translations : public ::testing::Test {
protected:
    void TearDown() override {
        RemoveTranslations();
        HeadlessBackend::Get().messageLanguages = {"ja"};
        HeadlessBackend::Get().playerLanguages = {"en"};
    }
};

TEST_F(Translations, TheFirstOfThePlayersLanguagesThatHasMessagesIsTaken) {
    struct Case {
        std::vector<std::string> player;
        std::string asked;      // the locale asked for; "" for the player's languages
        std::string language;   // what the messages are in then; "" for English
        std::string toolkit;    // the toolkit's own texts' locale; "" for the player's
    };
    const Case cases[] = {
        {{"fr_FR", "ja_JP"}, "", "ja", "ja"},
        {{"en_GB", "ja"}, "", "", ""},          // English first: read as written
        {{"zh-Hant-HK", "ja"}, "", "zh_TW", "zh_TW"},
        {{"ja"}, "zh_CN.UTF-8", "", "zh_CN.UTF-8"},  // asked: the player's own are not looked at
        {{"fr"}, "ja_JP.UTF-8", "ja", "ja"},
        {{"de", "C"}, "", "", ""},
    };
    HeadlessBackend& backend = HeadlessBackend::Get();
    backend.messageLanguages = {"ja", "zh_TW"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked + " / " + c.player.front());
        backend.playerLanguages = c.player;
        EXPECT_EQ(InstallTranslations("", c.asked), !c.language.empty());
        EXPECT_EQ(MessagesLanguage(), c.language);
        EXPECT_EQ(backend.loadedMessages, c.language);
        EXPECT_EQ(backend.toolkitLocale, c.toolkit);
        EXPECT_EQ(Tr("Window", "text"), c.language.empty() ? "text" : "[" + c.language + "] text");
    }
    RemoveTranslations();
    EXPECT_EQ(MessagesLanguage(), "");
    EXPECT_EQ(backend.loadedMessages, "");
    EXPECT_EQ(Tr("Window", "text"), "text");
}

TEST_F(Translations, AMessagesFileIsNamedByItsLanguageAndOtherFilesHoldNone) {
    EXPECT_EQ(MessagesFile("zh_TW"), "poroneka_zh_TW.qm");
    const std::pair<const char*, const char*> files[] = {
        {"poroneka_ja.qm", "ja"}, {"poroneka_zh_TW.qm", "zh_TW"}, {"poroneka_.qm", ""},  {"poroneka_ja.ts", ""},
        {"qtbase_ja.qm", ""},     {"poroneka_ja.qm.bak", ""},     {"xporoneka_ja.qm", ""}, {"ja.qm", ""},
    };
    for (const auto& [file, language] : files) EXPECT_EQ(MessagesFileLanguage(file), language) << file;
    EXPECT_EQ(MessagesFileLanguage(MessagesFile("ko")), "ko");
}

}  // namespace
