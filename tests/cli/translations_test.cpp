// The program's own messages in the player's language: templates filled after translation,
// the layer's file errors in Japanese with their numbers kept, and a translation file in
// which every message keeps the places of what it names.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/BmpReader.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"
#include "platform/Translations.h"

namespace fs = std::filesystem;

namespace {

TEST(Fill, PutsEachArgumentInItsPlaceOnce) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* want;
    };
    const Case cases[] = {
        {"Cannot read \"%1\": %2 (I/O error %3).", {"/a b/my.dat", "why", "2"}, "Cannot read \"/a b/my.dat\": why (I/O error 2)."},
        // A translation may put the places in another order.
        {"%2 を %1 が", {"A", "B"}, "B を A が"},
        // What is put in is never read again for places.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        {"%3 is not given", {"a"}, "%3 is not given"},
        {"100% sure, %0 and %", {"a"}, "100% sure, %0 and %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) {
        std::string got;
        switch (c.args.size()) {
        case 1: got = Fill(c.text, {c.args[0]}); break;
        case 2: got = Fill(c.text, {c.args[0], c.args[1]}); break;
        default: got = Fill(c.text, {c.args[0], c.args[1], c.args[2]}); break;
        }
        EXPECT_EQ(got, c.want) << c.text;
    }
}

class LayerMessages : public ::testing::Test {
protected:
    void TearDown() override { RemoveTranslations(); }

    static std::string readError(const std::string& path) {
        TextFile f;
        AssignFile(f, path);
        Reset(f);
        try {
            IOCheck();
        } catch (const EInOutError& e) {
            return e.what();
        }
        return "no error";
    }
    static std::string pictureError(const std::string& path) {
        try {
            LoadBmpFile(path);
        } catch (const Exception& e) {
            return e.what();
        }
        return "no error";
    }
    const std::string missing = (fs::temp_directory_path() / "poroneka-no-such-folder/dat/my.dat").string();
    const std::string missingPicture = (fs::temp_directory_path() / "poroneka-no-such-picture.bmp").string();
};

TEST_F(LayerMessages, AreJapaneseForAJapanesePlayerWithTheNumbersKept) {
    ASSERT_TRUE(InstallTranslations(PORONEKA_QM_DIR, "ja_JP"));
    EXPECT_EQ(readError(missing), "\"" + missing + "\" を読めません: フォルダーがありません (I/O error 3)。");
    EXPECT_EQ(pictureError(missingPicture), "画像 \"" + missingPicture + "\" を読み込めません: ファイルがありません。");
}

TEST_F(LayerMessages, AreEnglishOtherwiseAndAfterRemoval) {
    const std::string english = "Cannot read \"" + missing + "\": the folder does not exist (I/O error 3).";
    EXPECT_EQ(readError(missing), english);
    EXPECT_FALSE(InstallTranslations(PORONEKA_QM_DIR, "C"));
    EXPECT_EQ(readError(missing), english);
    ASSERT_TRUE(InstallTranslations(PORONEKA_QM_DIR, "ja_JP"));
    RemoveTranslations();
    EXPECT_EQ(readError(missing), english);
    EXPECT_EQ(pictureError(missingPicture), "Cannot load picture \"" + missingPicture + "\": the file does not exist.");
}

// The messages of a translation file: (context, source) -> translation, with "unfinished"
// marked by an empty translation.
struct TsFile {
    std::map<std::pair<QString, QString>, QString> messages;
    std::string error;
};
TsFile readTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = "cannot open " + path.toStdString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString source, context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            ts.messages[{context, source}] = unfinished ? QString() : translation;
        }
    }
    if (xml.hasError()) ts.error = xml.errorString().toStdString();
    return ts;
}

std::vector<fs::path> tsFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(PORONEKA_SOURCE_DIR "/translations"))
        if (entry.path().extension() == ".ts") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A translation that lost "%1" would lose the file's name; one without "(I/O error %3)"
// the error's number. Every language has every message the Japanese has, and no other.
TEST(TranslationFile, EveryMessageIsTranslatedAndKeepsItsPlaces) {
    auto places = [](const QString& text) {
        std::set<QString> found;
        static const QRegularExpression place(QStringLiteral("%[1-9]"));
        for (auto it = place.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
        return found;
    };
    const TsFile japanese = readTs(PORONEKA_SOURCE_DIR "/translations/poroneka_ja.ts");
    ASSERT_GT(japanese.messages.size(), 0u);
    const std::vector<fs::path> files = tsFiles();
    EXPECT_GE(files.size(), 9u) << "Japanese and the eight languages of the subtitles";
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        const TsFile ts = readTs(QString::fromStdString(path.string()));
        EXPECT_EQ(ts.error, "");
        std::set<std::pair<QString, QString>> sources, expected;
        for (const auto& [key, translation] : ts.messages) {
            sources.insert(key);
            const auto& [context, source] = key;
            SCOPED_TRACE((context + ": " + source).toStdString());
            EXPECT_FALSE(translation.isEmpty());
            EXPECT_EQ(places(translation), places(source)) << translation.toStdString();
            if (source.contains(QLatin1String("(I/O error %3)"))) {
                EXPECT_TRUE(translation.contains(QLatin1String("(I/O error %3)"))) << translation.toStdString();
            }
        }
        for (const auto& [key, translation] : japanese.messages) expected.insert(key);
        EXPECT_TRUE(sources == expected) << "the messages differ from poroneka_ja.ts";
    }
}

// The locale picks the language of the messages: region and script told apart where a
// language has more than one, the player's list (LANGUAGE) in its order; what the compiled
// program then says is what the language's file holds.
TEST_F(LayerMessages, TheLocalePicksTheMessagesOfItsLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"fr_CA", "fr"},     {"de_DE", "de"},       {"de_AT", "de"},
        {"es_ES", "es"},       {"es_MX", "es"},     {"pt_BR", "pt_BR"},    {"pt_PT", ""},
        {"ru_RU.UTF-8", "ru"}, {"ko_KR", "ko"},     {"ja_JP", "ja"},       {"zh_CN.UTF-8", "zh_CN"},
        {"zh_SG", "zh_CN"},    {"zh_TW", "zh_TW"},  {"zh_HK", "zh_TW"},    {"zh-Hant-MO", "zh_TW"},
        {"zh-Hans-HK", "zh_CN"}, {"it_IT", ""},     {"C", ""},
    };
    for (const auto& [locale, language] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(InstallTranslations(PORONEKA_QM_DIR, locale), *language != '\0');
        EXPECT_EQ(MessagesLanguage(), language);
        QString want = QStringLiteral("Cannot read \"%1\": %2 (I/O error %3).");
        QString why = QStringLiteral("the folder does not exist");
        if (*language) {
            const TsFile ts = readTs(QStringLiteral(PORONEKA_SOURCE_DIR "/translations/poroneka_%1.ts").arg(language));
            want = ts.messages.at({QStringLiteral("TextFiles"), want});
            why = ts.messages.at({QStringLiteral("TextFiles"), why});
        }
        EXPECT_EQ(readError(missing), want.arg(QString::fromStdString(missing), why, QStringLiteral("3")).toStdString());
    }
    RemoveTranslations();
    EXPECT_EQ(MessagesLanguage(), "");
}

}  // namespace
