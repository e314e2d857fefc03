// The PO reader: what a translator's tools write is read as gettext reads it; whatever else a
// file holds is refused with its line and reason, within fixed bounds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "../textfiles/TempFolder.h"
#include "platform/PoReader.h"

namespace {

const char* const Header =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Language: en\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n";

TEST(PoReader, ReadsWhatTranslatorsToolsWrite) {
    const std::string text = std::string("\xEF\xBB\xBF") + Header +
                             "# translator's comment\r\n"
                             "#. extracted comment\n"
                             "#: ui/LeftTrack.cpp:33\n"
                             "msgid \"大空「寂しい」\"\n"
                             "msgstr \"Ōzora: \"\n"
                             "\"“I’m lonely.”\"\n"
                             "\n"
                             "msgid \"two\\nlines \\\"quoted\\\" \\\\ \\101\"\n"
                             "msgstr \"a\\tb\"\n"
                             "#, fuzzy\n"
                             "msgid \"fuzzy\"\n"
                             "msgstr \"not used\"\n"
                             "\n"
                             "msgctxt \"other\"\n"
                             "msgid \"in a context\"\n"
                             "msgstr \"not used\"\n"
                             "\n"
                             "msgid \"one\"\n"
                             "msgid_plural \"many\"\n"
                             "msgstr[0] \"not used\"\n"
                             "msgstr[1] \"not used\"\n"
                             "\n"
                             "msgid \"untranslated\"\n"
                             "msgstr \"\"\n"
                             "\n"
                             "#~ msgid \"obsolete\"\n"
                             "#~ msgstr \"not used\"\n";
    const PoCatalogue po = ParsePo(text, "en.po");
    EXPECT_EQ(po.Language, "en");
    const std::map<std::string, std::string> expected{
        {"大空「寂しい」", "Ōzora: “I’m lonely.”"},
        {"two\nlines \"quoted\" \\ A", "a\tb"},
    };
    EXPECT_EQ(po.Strings, expected);
}

struct Malformed {
    const char* name;
    std::string text;
    int line;
    const char* reason;
};

class PoReaderRefuses : public ::testing::TestWithParam<Malformed> {};

TEST_P(PoReaderRefuses, NamingTheFileTheLineAndTheReason) {
    const Malformed& m = GetParam();
    try {
        ParsePo(m.text, "/home/player/fr.po");
        FAIL() << "read without complaint";
    } catch (const EPoError& e) {
        EXPECT_EQ(e.File, "/home/player/fr.po");
        EXPECT_EQ(e.Line, m.line);
        EXPECT_NE(e.Reason.find(m.reason), std::string::npos) << e.Reason;
        const std::string message = e.what();
        EXPECT_NE(message.find("/home/player/fr.po"), std::string::npos) << message;
        if (m.line > 0) {
            EXPECT_NE(message.find("line " + std::to_string(m.line)), std::string::npos) << message;
        }
        EXPECT_NE(message.find(e.Reason), std::string::npos) << message;
    }
}

std::string lines(int n, const std::string& line) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line;
    return s;
}

std::string manyEntries(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += "msgid \"" + std::to_string(i) + "\"\nmsgstr \"x\"\n\n";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoReaderRefuses,
    ::testing::Values(
        Malformed{"unclosed_quote", "msgid \"a\nmsgstr \"b\"\n", 1, "closing quote"},
        Malformed{"text_after_quote", "msgid \"a\" b\nmsgstr \"b\"\n", 1, "follows the closing quote"},
        Malformed{"unknown_keyword", "msgid \"a\"\nmsgtr \"b\"\n", 2, "msgtr"},
        Malformed{"msgstr_without_msgid", "\nmsgstr \"b\"\n", 2, "msgstr"},
        Malformed{"entry_without_msgstr", "msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n", 1, "no \"msgstr\""},
        Malformed{"continuation_first", "\"a\"\n", 1, "no keyword"},
        Malformed{"unknown_escape", "msgid \"a\"\nmsgstr \"\\q\"\n", 2, "\\q"},
        Malformed{"not_utf8", "msgid \"a\"\nmsgstr \"\xE9t\xE9\"\n", 2, "UTF-8"},
        Malformed{"escape_not_utf8", "msgid \"a\"\nmsgstr \"\\351\"\n", 1, "UTF-8"},
        Malformed{"twice", "msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n", 4, "line 1"},
        Malformed{"other_charset", "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n", 1,
                  "iso-8859-1"},
        Malformed{"line_too_long", "msgid \"a\"\nmsgstr \"" + std::string(PoLimits::MaxLineBytes, 'x') + "\"\n", 2,
                  "longer than"},
        Malformed{"too_many_entries", manyEntries(PoLimits::MaxEntries + 1), int(PoLimits::MaxEntries) * 3 + 1,
                  "more than"},
        Malformed{"too_large", lines(int(PoLimits::MaxFileBytes / 8) + 1, "# ......\n"), 0, "larger than"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST(PoReaderFile, OnlyARegularFileIsRead) {
    TempFolder folder;
    folder.write("lang/en.po", std::string(Header) + "msgid \"a\"\nmsgstr \"b\"\n");
    EXPECT_EQ(ReadPoFile(folder.path("lang/en.po")).Strings.at("a"), "b");

    ASSERT_EQ(::mkfifo(folder.path("lang/fifo.po").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(folder.path("lang/dir.po").c_str(), 0700), 0);
    for (const char* name : {"lang/fifo.po", "lang/dir.po", "lang/missing.po"}) {
        try {
            ReadPoFile(folder.path(name));  // the pipe must not hang the open
            ADD_FAILURE() << name << " was read";
        } catch (const EPoError& e) {
            EXPECT_EQ(e.Line, 0) << name;
            EXPECT_NE(std::string(e.what()).find(folder.path(name)), std::string::npos) << e.what();
        }
    }
}

// A file that grows past the bound (or claims to, as /dev/zero does) is refused once the
// bound is reached, without reading the rest.
TEST(PoReaderFile, ABigFileIsRefusedAtTheBound) {
    TempFolder folder;
    folder.write("lang/big.po", std::string(PoLimits::MaxFileBytes + 1, '#'));
    try {
        ReadPoFile(folder.path("lang/big.po"));
        FAIL() << "read";
    } catch (const EPoError& e) {
        EXPECT_NE(e.Reason.find("larger than"), std::string::npos) << e.Reason;
    }
}

}  // namespace
