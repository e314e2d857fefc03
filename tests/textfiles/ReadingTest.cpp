// Reading the play record and the name table through the runtime's text files.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"
#include "support/AsNobody.h"

namespace {

// Feeds exact bytes through the runtime's text files and checks the values, codes and messages
// that come out. The helpers write a file, then assign, open, read and close it in the loader's
// order. A failure is not thrown but kept as one pending code shared by all files; while it is
// pending the other routines do nothing, until IOResult returns and clears it or IOCheck throws
// it. The helpers therefore collect the code before closing, and the fixture checks that none is
// left. Tables drive the number and line rules, and single tests cover opening, misuse and the
// closing guard.
struct RecordRead {
    int32_t value;
    int code;  // the failure recorded by the read (0 = none)
};

// Reads a record file the way the loader does: open, read a number, skip the line.
RecordRead readRecord(const TempFolder& dir, const std::string& bytes, bool required = false) {
    dir.write("dat/my.dat", bytes);
    TextFile f;
    AssignFile(f, dir.path("dat/my.dat"));
    Reset(f);
    // Checked apart from the read, so that the code returned below can only come from reading.
    EXPECT_EQ(IOResult(), 0);
    int32_t value = 777;  // anything the read leaves behind shows up
    if (required) ReadRequiredNumber(f, value);
    else Read(f, value);
    // Skipped if the number failed, because that failure is still pending; the code collected next
    // is then the number's own.
    ReadLn(f);
    // Has to come before the close, which would otherwise do nothing and leave the file open.
    int code = IOResult();
    CloseFile(f);
    EXPECT_EQ(IOResult(), 0);
    return {value, code};
}

// Reads up to 226 lines the way the loader fills the name table.
std::vector<std::string> readNames(const TempFolder& dir, const std::string& bytes, int& code) {
    dir.write("dat/name.dat", bytes);
    TextFile f;
    AssignFile(f, dir.path("dat/name.dat"));
    Reset(f);
    // All entries start empty, so entries after an early stop stay "".
    std::vector<std::string> names(226);
    code = 0;
    for (auto& name : names) {
        // Past the end of the file this gives "" without a failure, so a short file still runs
        // through all 226 turns. A failed Reset also comes out here, as the code of the first
        // turn.
        ReadLn(f, name);
        if ((code = IOResult()) != 0) break;
    }
    CloseFile(f);
    EXPECT_EQ(IOResult(), 0);
    return names;
}

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { IOResult(); }
    // Reading the code also clears it, so one careless test cannot make the next one fail.
    void TearDown() override { EXPECT_EQ(IOResult(), 0) << "a test left a failure pending"; }
    TempFolder dir;
};

// When code is not 0, value is still checked: it is the 0 that a failed read stores.
struct NumberCase {
    const char* name;
    std::string bytes;
    int32_t value;
    int code;
};

// 30 zeros and two digits make 32 characters, the longest accepted number. The one below has the
// same value with one more zero and is refused, so the limit is on length and not on value. Both
// must stand before the table, as globals in one file are initialised in order.
const std::string thirtyTwo = std::string(30, '0') + "42";
const std::string thirtyThree = std::string(31, '0') + "42";

// The range is that of a signed 32-bit number in hex too: "$80000000" is one above the largest and
// fails, while "-$80000000" is exactly the smallest. A number ends at a blank, a tab, a line end
// or the end marker 1A; anything else stuck to it fails the whole read. The literals are split
// after \x1A because the escape would swallow the digits that follow.
const NumberCase numberCases[] = {
    {"Empty", "", 0, 0},
    {"BlanksAndLineEndsOnly", " \t\r\n\r\n  \n", 0, 0},
    {"WithLineEnd", "9\r\n", 9, 0},
    {"Negative", "-3", -3, 0},
    {"PlusSign", "+7", 7, 0},
    {"Hex", "$1F", 31, 0},
    {"HexLowerCase", "$ff", 255, 0},
    {"NegativeHex", "-$10", -16, 0},
    {"LargestHex", "$7FFFFFFF", INT32_MAX, 0},
    {"HexBeyondSigned", "$80000000", 0, ioInvalidNumber},
    {"HexAllOnes", "$FFFFFFFF", 0, ioInvalidNumber},
    {"Largest", "2147483647\r\n", INT32_MAX, 0},
    {"Smallest", "-2147483648\r\n", INT32_MIN, 0},
    {"SmallestHex", "-$80000000", INT32_MIN, 0},
    {"OneAboveLargest", "2147483648", 0, ioInvalidNumber},
    {"OneBelowSmallest", "-2147483649", 0, ioInvalidNumber},
    {"FarTooLarge", "99999999999999999999999999", 0, ioInvalidNumber},
    {"ThirtyTwoCharactersWithLeadingZeros", thirtyTwo, 42, 0},
    {"ThirtyThreeCharacters", thirtyThree, 0, ioInvalidNumber},
    {"TextAfterABlank", "12 abc\r\n", 12, 0},
    {"TextAfterATab", "12\tabc", 12, 0},
    {"TextStuckToTheNumber", "12abc\r\n", 0, ioInvalidNumber},
    {"Letters", "abc\r\n", 0, ioInvalidNumber},
    {"SignAlone", "-", 0, ioInvalidNumber},
    {"PlusAlone", "+\r\n", 0, ioInvalidNumber},
    {"DollarAlone", "$", 0, ioInvalidNumber},
    {"NotAHexDigit", "$1G", 0, ioInvalidNumber},
    {"CStyleHex", "0x1F", 0, ioInvalidNumber},
    {"TwoSigns", "--5", 0, ioInvalidNumber},
    {"FullWidthDigits", "\x82\x50\x82\x51", 0, ioInvalidNumber},
    {"AfterBlankLines", "\r\n\r\n   \r\n42\r\n", 42, 0},
    {"AfterTabs", "\t\t17\t", 17, 0},
    {"AfterLoneLineFeeds", "\n\n5\n", 5, 0},
    {"SecondLineIgnored", "12\r\nnot a number\r\n", 12, 0},
    {"EndMarkerBeforeTheNumber", "\x1A" "42\r\n", 0, 0},
    {"EndMarkerAfterTheNumber", "42\x1A" "abc", 42, 0},
    {"EndMarkerInsideTheNumber", "4\x1A" "2", 4, 0},
};

// The fixture already is a ::testing::Test, so only the parameter interface is added.
class RecordNumberTest : public TextFileTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(RecordNumberTest, ReadsTheNumberOrFailsWithItsCode) {
    const NumberCase& c = GetParam();
    RecordRead r = readRecord(dir, c.bytes);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.value, c.value) << "a failed read stores 0, never a part of the number";
}

// A number the player hands in is read by the same rules, except that a file holding no
// number at all is refused rather than read as 0.
TEST_F(TextFileTest, ANumberHandedInMustBeThere) {
    // The zero byte is built with an explicit count, since the literal "\0" would turn into an
    // empty string.
    const std::pair<std::string, int> cases[] = {
        {"", ioInvalidNumber},
        {" \t\r\n\r\n  \n", ioInvalidNumber},
        {std::string(1, '\0'), ioInvalidNumber},
        {"\x1A" "42\r\n", ioInvalidNumber},
        {"12abc\r\n", ioInvalidNumber},
        {"\r\n  12 and words\r\n", 0},
        {"-$10", 0},
    };
    for (const auto& [bytes, code] : cases) {
        RecordRead handedIn = readRecord(dir, bytes, true);
        // The same bytes read by the record's rules. For an empty file this gives 0 without a
        // failure and the required read gives 0 with one, so the values agree and only the codes
        // differ.
        RecordRead record = readRecord(dir, bytes);
        EXPECT_EQ(handedIn.code, code) << testing::PrintToString(bytes);
        EXPECT_EQ(handedIn.value, record.value) << "the number itself is read as the record's";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordNumberTest, ::testing::ValuesIn(numberCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFileTest, ANumberReadAfterTheFirstLineStartsOnTheNextLine) {
    dir.write("dat/my.dat", "1 2\r\n3\r\n");
    TextFile f;
    AssignFile(f, dir.path("dat/my.dat"));
    Reset(f);
    int32_t a = 0, b = 0;
    Read(f, a);
    // Drops the rest of the first line, " 2"; without it the next read would give 2 and not 3.
    ReadLn(f);
    Read(f, b);
    CloseFile(f);
    EXPECT_EQ(IOResult(), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

// Numbers start at 1, so entry i of the table should hold "line i+1".
std::string lines(int count) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += "line " + std::to_string(i) + "\r\n";
    return s;
}

TEST_F(TextFileTest, NameTableTakesTheFirst226LinesOfALongerFile) {
    int code;
    // 74 more lines than the table has entries; they are never read and must not count as a
    // failure.
    auto names = readNames(dir, lines(300), code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(names[0], "line 1");
    EXPECT_EQ(names[225], "line 226");
}

TEST_F(TextFileTest, NameTableOfTenLinesLeavesTheRestEmptyWithoutFailure) {
    int code;
    auto names = readNames(dir, lines(10), code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(names[9], "line 10");
    for (size_t i = 10; i < names.size(); ++i) EXPECT_EQ(names[i], "") << i;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;  // the first entries; all later ones are empty
};

// A CR ends a line and takes a directly following LF with it, while an LF on its own is text. In
// "x\r\r\ny" the first CR ends "x" and the second, with its LF, ends an empty line. The last entry
// gives its length of 7 because its text begins with a zero byte, where a plain literal would
// stop.
const LineCase lineCases[] = {
    {"CrLf", "a\r\nb\r\nc\r\n", {"a", "b", "c"}},
    {"CrOnly", "a\rb\rc", {"a", "b", "c"}},
    {"LoneLineFeedIsText", "a\nb\r\nc\n", {"a\nb", "c\n"}},
    {"EmptyLines", "a\r\n\r\n\rb", {"a", "", "", "b"}},
    {"CrFollowedByCrLf", "x\r\r\ny", {"x", "", "y"}},
    {"NoLineEndAtTheEnd", "a\r\nlast", {"a", "last"}},
    {"EndMarker", "a\r\nb\x1A" "c\r\nd\r\n", {"a", "b"}},
    {"EndMarkerAtTheStart", "\x1A" "a\r\n", {}},
    {"ShiftJisTrailBytesKept", "\x95\x5C\x8E\xA6\r\n\x83\x5C\x83\x74\x83\x67\r\n\x95\x5C",
     {"\x95\x5C\x8E\xA6", "\x83\x5C\x83\x74\x83\x67", "\x95\x5C"}},
    {"ControlAndHighBytesKept", std::string("\x00\x01\x7F\xFF\xA0 \t", 7) + "\r\n", {std::string("\x00\x01\x7F\xFF\xA0 \t", 7)}},
};

class NameLineTest : public TextFileTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(NameLineTest, SplitsLinesAtCrAndKeepsEveryOtherByte) {
    const LineCase& c = GetParam();
    int code;
    auto names = readNames(dir, c.bytes, code);
    EXPECT_EQ(code, 0);
    // Runs over the whole table, not just the expected entries, so a surplus line made up at the
    // end of the file would show.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], i < c.expected.size() ? c.expected[i] : "") << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, NameLineTest, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines longer than any read buffer, and line ends split across buffer edges.
TEST_F(TextFileTest, LinesOfAnyLengthAndLineEndsAtEveryBufferEdge) {
    std::string bytes;
    std::vector<std::string> expected;
    // For blocks of 4096 bytes the first CR is at offset 4095 and its LF at 4096. The next line
    // starts at 4097 and its CR falls on 8191, so that pair is split as well. The 100000
    // characters span many blocks, and 0 puts an empty line between long ones.
    for (size_t len : {4095u, 4094u, 1u, 100000u, 0u, 8191u}) {
        std::string line(len, 'x');
        // A letter that depends on the position, such as 'a' at 0 and 't' at 97, shows a stretch
        // that was lost, doubled or moved; a row of equal x's would show only a wrong length.
        for (size_t i = 0; i < len; i += 97) line[i] = char('a' + i % 26);
        expected.push_back(line);
        bytes += line + "\r\n";
    }
    int code;
    auto names = readNames(dir, bytes, code);
    EXPECT_EQ(code, 0);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(names[i], expected[i]) << "entry " << i;
    EXPECT_EQ(names[expected.size()], "");
}

TEST_F(TextFileTest, MissingFileAndMissingFolderFailWithTheirOwnCodes) {
    TextFile f;
    AssignFile(f, dir.path("dat/absent.dat"));
    Reset(f);
    // Each result is collected before the next open, which would be skipped while a failure is
    // pending.
    EXPECT_EQ(IOResult(), ioFileNotFound);
    AssignFile(f, dir.path("nowhere/my.dat"));
    Reset(f);
    EXPECT_EQ(IOResult(), ioPathNotFound);
    // A regular file used as a folder counts as a missing path, not as a missing file.
    dir.write("plain", "x");
    AssignFile(f, dir.path("plain/my.dat"));
    Reset(f);
    EXPECT_EQ(IOResult(), ioPathNotFound);
    // Linux lets a folder be opened for reading, so the refusal cannot be left to the open call
    // alone.
    AssignFile(f, dir.path("dat"));
    Reset(f);
    EXPECT_EQ(IOResult(), ioAccessDenied);
}

TEST_F(TextFileTest, UnreadableFileIsAccessDenied) {
    // Mode 0 does not keep root from reading, so the test means something only for an ordinary
    // user.
    if (RerunAsNobody()) return;
    dir.write("dat/my.dat", "5\r\n");
    chmod(dir.path("dat/my.dat").c_str(), 0);
    TextFile f;
    AssignFile(f, dir.path("dat/my.dat"));
    Reset(f);
    EXPECT_EQ(IOResult(), ioAccessDenied);
}

TEST_F(TextFileTest, NameWrittenOnWindowsInOtherCaseIsFound) {
    dir.write("DAT/My.Dat", "8\r\n");
    // With the lower-case folder gone, only DAT/My.Dat is left, so both the folder and the file
    // must be matched without regard to case.
    std::filesystem::remove_all(dir.path("dat"));
    TextFile f;
    AssignFile(f, dir.path("dat/my.dat"));
    Reset(f);
    int32_t v = 0;
    Read(f, v);
    CloseFile(f);
    EXPECT_EQ(IOResult(), 0);
    EXPECT_EQ(v, 8);
}

TEST_F(TextFileTest, EveryRoutineDoesNothingWhileAFailureIsPending) {
    dir.write("dat/my.dat", "5\r\n");
    TextFile missing, present;
    AssignFile(missing, dir.path("dat/absent.dat"));
    AssignFile(present, dir.path("dat/my.dat"));
    Reset(missing);
    Reset(present);  // skipped: the failure above is still pending
    EXPECT_FALSE(IsOpen(present));
    int32_t v = 99;
    Read(missing, v);
    // A skipped read leaves the variable alone, unlike a read that fails, which stores 0.
    EXPECT_EQ(v, 99);
    CloseFile(missing);  // would record "not open", but the first failure stays
    EXPECT_EQ(IOResult(), ioFileNotFound);
    EXPECT_EQ(IOResult(), 0) << "reading the result clears it";
    // The same file opens normally now, so the skipped calls left nothing behind in it.
    Reset(present);
    Read(present, v);
    CloseFile(present);
    EXPECT_EQ(IOResult(), 0);
    EXPECT_EQ(v, 5);
}

TEST_F(TextFileTest, RoutinesUsedOnTheWrongFileRecordTheirCodes) {
    dir.write("dat/my.dat", "5\r\n");
    TextFile f;
    int32_t v = 0;
    std::string s;
    // No name has been assigned yet; this is told apart from a name whose file does not exist.
    Reset(f);
    EXPECT_EQ(IOResult(), ioFileNotAssigned);
    AssignFile(f, dir.path("dat/my.dat"));
    Read(f, v);
    EXPECT_EQ(IOResult(), ioFileNotOpen);
    ReadLn(f, s);
    EXPECT_EQ(IOResult(), ioFileNotOpen);
    CloseFile(f);
    EXPECT_EQ(IOResult(), ioFileNotOpen);
    Reset(f);
    // The file is open, but for reading. The refusal leaves it open, which is why the close below
    // succeeds.
    Write(f, 1);
    EXPECT_EQ(IOResult(), ioNotOpenForOutput);
    CloseFile(f);
    EXPECT_EQ(IOResult(), 0);
    // Opens the same file for output, so now it is the read that is refused.
    Rewrite(f);
    Read(f, v);
    EXPECT_EQ(IOResult(), ioNotOpenForInput);
    CloseFile(f);
    EXPECT_EQ(IOResult(), 0);
}

TEST_F(TextFileTest, CheckThrowsAMessageNamingTheFileAndTheReason) {
    TextFile f;
    AssignFile(f, dir.path("") + "/dat/my.dat");  // the doubled separator of an asset path
    Reset(f);
    try {
        IOCheck();
        FAIL() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, ioFileNotFound);
        // The doubled separator is gone: the message shows the path in its plain form, with the
        // code as a number at the end.
        EXPECT_EQ(e.Message(), "Cannot read \"" + dir.path("dat/my.dat") + "\": the file does not exist (I/O error 2).");
    }
    IOCheck();  // cleared by the throw

    dir.write("dat/my.dat", "12abc");
    // The file keeps its assigned name after the failed open, so it can be opened again without
    // another AssignFile.
    Reset(f);
    int32_t v;
    Read(f, v);
    try {
        IOCheck();
        FAIL() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, ioInvalidNumber);
        EXPECT_EQ(e.Message(),
                  "Cannot read \"" + dir.path("dat/my.dat") + "\": it does not hold a valid number (I/O error 106).");
    }
    // A failed read does not close the file. The throw has cleared the failure, so this close
    // takes effect and the fixture finds nothing pending.
    CloseFile(f);
}

// The protected block of the loader: open, check, and a close that runs on the way out.
void loadGuarded(const std::string& path, int32_t& value) {
    TextFile f;
    AssignFile(f, path);
    Reset(f);
    // Made before the first check, so that every way out from here on, also by exception, passes
    // through the close. A failed Reset is still pending at this point and is what IOCheck throws.
    CloseFileGuard guard(f);
    IOCheck();
    Read(f, value);
    ReadLn(f);
    // Checks the reads while the guard is still alive, so their failure is reported ahead of any
    // from the close.
    IOCheck();
}

TEST_F(TextFileTest, GuardReportsTheFailedOpenNotTheCloseOfAFileThatNeverOpened) {
    int32_t v = 0;
    try {
        // The exception leaves through the guard, whose close fails as well because the file never
        // opened. That second failure must be dropped: an exception thrown from a destructor
        // during unwinding would end the program.
        loadGuarded(dir.path("dat/absent.dat"), v);
        FAIL() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, ioFileNotFound);
    }
    EXPECT_EQ(IOResult(), 0) << "the close's own failure does not linger";
}

TEST_F(TextFileTest, GuardClosesAndChecksWhenNothingFailed) {
    dir.write("dat/my.dat", "31\r\n");
    int32_t v = 0;
    // On a normal way out nothing is thrown, and the close and its check both have to succeed.
    loadGuarded(dir.path("dat/my.dat"), v);
    EXPECT_EQ(v, 31);

    TextFile never;
    AssignFile(never, dir.path("dat/my.dat"));
    try {
        // The guard's life ends within the try block. With no other exception under way, its
        // failed close is thrown and lands in the handler below.
        CloseFileGuard guard(never);
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, ioFileNotOpen);
        return;
    }
    // Reached only when nothing was thrown, since the handler returns.
    FAIL() << "closing a file that is not open was not reported";
}

}  // namespace
