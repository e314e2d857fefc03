// Saving the play record: exact bytes, and the old file kept whole whenever a save fails.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "SaveCount.h"
#include "TempFolder.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"
#include "support/AsNobody.h"

namespace {

// Leaves out the message. Tests that look at the text make the TextFile calls themselves and catch
// the exception.
int save(const std::string& path, int32_t count) { return SaveCount(path, count); }

// gtest builds a new fixture object for each test, so each one starts with its own empty dat
// folder. The pending I/O code and the fault hook are not part of that object, so SetUp and
// TearDown look after them.
class SaveTest : public ::testing::Test {
protected:
    // Called for its side effect: reading the code also clears it, so a failure left pending
    // earlier is not blamed on this test.
    void SetUp() override { IOResult(); }
    void TearDown() override {
        // Done here as well as in the tests, because a failed ASSERT returns early and would leave
        // the fault active for the next test.
        SetWriteFaultHook(nullptr);
        EXPECT_EQ(IOResult(), 0) << "a test left a failure pending";
    }
    std::string record() const { return dir.path("dat/my.dat"); }
    TempFolder dir;
};

TEST_F(SaveTest, WritesTheDecimalAndCrLfOnly) {
    for (int32_t v : {0, 10, -2, INT32_MAX, INT32_MIN}) {
        ASSERT_EQ(save(record(), v), 0);
        // The file is read as raw bytes, so a bare line feed, a leading blank or a thousands
        // separator would fail. For -2 the file must hold exactly four bytes: minus, 2, CR and LF.
        EXPECT_EQ(dir.read("dat/my.dat"), std::to_string(v) + "\r\n");
    }
}

TEST_F(SaveTest, ReplacesALongerOldFileAndLeavesNothingElseInTheFolder) {
    // The old text is much longer than the three new bytes, so writing over it without truncation
    // would leave a tail behind.
    dir.write("dat/my.dat", "123456789\r\nold second line\r\n");
    ASSERT_EQ(save(record(), 5), 0);
    EXPECT_EQ(dir.read("dat/my.dat"), "5\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
}

TEST_F(SaveTest, KeepsThePermissionsOfTheOldFile) {
    dir.write("dat/my.dat", "1\r\n");
    // 0640 is neither the 0600 that mkstemp gives nor the 0644 usual under a umask of 022, so a
    // new file put in place without copying the old mode would show.
    chmod(record().c_str(), 0640);
    ASSERT_EQ(save(record(), 2), 0);
    struct stat st;
    ASSERT_EQ(stat(record().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SaveTest, ReplacesTheFileOfTheSameNameInOtherCase) {
    // record() asks for my.dat while the folder holds MY.DAT. The save must follow the existing
    // spelling, and the listing shows that no second file appeared beside it.
    dir.write("dat/MY.DAT", "4\r\n");
    ASSERT_EQ(save(record(), 5), 0);
    EXPECT_EQ(dir.read("dat/MY.DAT"), "5\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"MY.DAT"});
}

TEST_F(SaveTest, ReadOnlyRecordFailsWithAccessDeniedAndStaysUnchanged) {
    dir.write("dat/my.dat", "7\r\n");
    chmod(record().c_str(), 0444);
    // Root can open a 0444 file for writing, so waiting for the open to fail is not enough to get
    // this result; the mode bits themselves have to count.
    EXPECT_EQ(save(record(), 8), ioAccessDenied) << "read-only for root as well";
    EXPECT_EQ(dir.read("dat/my.dat"), "7\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
}

TEST_F(SaveTest, MissingFolderFailsWithPathNotFound) {
    // TempFolder makes dat in its constructor, so it has to be taken away first. The save must
    // report the missing folder and not create it.
    std::filesystem::remove_all(dir.path("dat"));
    EXPECT_EQ(save(record(), 1), ioPathNotFound);
    EXPECT_FALSE(dir.exists("dat"));
}

TEST_F(SaveTest, FolderInPlaceOfTheFileIsAccessDenied) {
    std::filesystem::create_directories(dir.path("dat/my.dat"));
    EXPECT_EQ(save(record(), 1), ioAccessDenied);
}

// The folder takes no temporary file, so the writable record is rewritten where it is.
TEST_F(SaveTest, FolderWithoutWritePermissionRewritesTheWritableRecordInPlace) {
    // Root can create files in a 0555 folder, which would defeat the set-up, so a true result from
    // the helper ends this body early.
    if (RerunAsNobody()) return;
    dir.write("dat/my.dat", "7\r\n");
    chmod(dir.path("dat").c_str(), 0555);
    EXPECT_EQ(save(record(), 8), 0);
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
    chmod(dir.path("dat").c_str(), 0755);
    EXPECT_EQ(dir.read("dat/my.dat"), "8\r\n");
}

TEST_F(SaveTest, ReadOnlyMessageNamesTheFileAndTheReason) {
    dir.write("dat/my.dat", "7\r\n");
    chmod(record().c_str(), 0444);
    TextFile f;
    AssignFile(f, record());
    Rewrite(f);
    // Rewrite stands outside the try block because it does not throw here: the failure stays
    // pending until IOCheck turns it into an exception.
    try {
        IOCheck();
        FAIL() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, ioAccessDenied);
        EXPECT_EQ(e.Message(), "Cannot write \"" + record() + "\": the file is read-only (I/O error 5).");
    }
}

// Fails one named step of the save with an errno; counts the steps seen.
struct Fault {
    static inline const char* step = nullptr;
    static inline int error = 0;
    // The hook is a plain function, so the case under test reaches it through the two statics. A
    // matching step gets the errno, and the others get 0 and go ahead. step must be set before the
    // hook is installed, because strcmp must not be given a null pointer.
    static int hook(const char* s) { return std::strcmp(s, step) == 0 ? error : 0; }
};

// The first two fields are the fault put in, the last two what must come out: EACCES at rename,
// for example, has to arrive as ioAccessDenied with "access is denied" in the message.
struct FaultCase {
    const char* step;
    int error;
    int code;
    const char* reason;
};

class SaveFaultTest : public SaveTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFaultTest, OldRecordKeptAndFailureReported) {
    const FaultCase& c = GetParam();
    dir.write("dat/my.dat", "41\r\n");
    Fault::step = c.step;
    Fault::error = c.error;
    SetWriteFaultHook(&Fault::hook);

    // The calls of SaveCount are spelled out here because f is examined after the failure, and
    // SaveCount would have destroyed its own by then.
    TextFile f;
    AssignFile(f, record());
    Rewrite(f);
    Write(f, 42);
    WriteLn(f);
    CloseFile(f);
    try {
        IOCheck();
        FAIL() << "the failure at " << c.step << " was not reported";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, c.code);
        EXPECT_NE(e.Message().find(c.reason), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find(record()), std::string::npos) << e.Message();
    }
    EXPECT_EQ(dir.read("dat/my.dat"), "41\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"}) << "the temporary file was removed";
    if (IsOpen(f)) {  // a write failed before the close: the file stays open until closed
        CloseFile(f);
        EXPECT_EQ(IOResult(), 0);
    }
    EXPECT_FALSE(IsOpen(f));
    // Read a second time because the late close above could have moved the unfinished 42 over the
    // old record.
    EXPECT_EQ(dir.read("dat/my.dat"), "41\r\n");

    // The hook has to go first, or the same step would fail again and the later save could not
    // succeed.
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(save(record(), 43), 0) << "a later save works again";
    EXPECT_EQ(dir.read("dat/my.dat"), "43\r\n");
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveFaultTest,
                         ::testing::Values(FaultCase{"open", ENOSPC, ioDiskWrite, "the disk is full"},
                                           FaultCase{"write", ENOSPC, ioDiskWrite, "the disk is full"},
                                           FaultCase{"flush", ENOSPC, ioDiskWrite, "the disk is full"},
                                           FaultCase{"sync", ENOSPC, ioDiskWrite, "the disk is full"},
                                           FaultCase{"rename", ENOSPC, ioDiskWrite, "the disk is full"},
                                           FaultCase{"sync", EIO, ioDiskWrite, "could not be written"},
                                           FaultCase{"rename", EACCES, ioAccessDenied, "access is denied"}),
                         [](const auto& info) {
                             // gtest wants unique names made of letters, digits and underscores.
                             // Sync and rename occur twice, so the errno is added to tell them
                             // apart: on Linux, sync_28 and sync_5.
                             return std::string(info.param.step) + "_" + std::to_string(info.param.error);
                         });

// The protected block of the saver: when the write's check throws, the close on the way
// out must not put the half-written text in place.
TEST_F(SaveTest, GuardedSaveThatThrowsKeepsTheOldRecord) {
    dir.write("dat/my.dat", "41\r\n");
    Fault::step = "write";
    Fault::error = ENOSPC;
    SetWriteFaultHook(&Fault::hook);
    try {
        TextFile f;
        AssignFile(f, record());
        Rewrite(f);
        // Declared after f, so it is destroyed before f when the exception leaves the block, while
        // the file it closes still exists.
        CloseFileGuard guard(f);
        IOCheck();
        Write(f, 42);
        WriteLn(f);
        // The check above covers Rewrite; this one meets the failed write and throws, leaving the
        // close to the guard.
        IOCheck();
        FAIL() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, ioDiskWrite);
    }
    EXPECT_EQ(dir.read("dat/my.dat"), "41\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
}

TEST_F(SaveTest, AFileLeftOpenIsDiscardedNotSaved) {
    dir.write("dat/my.dat", "41\r\n");
    {
        // The inner block ends the life of f without a CloseFile, so what happens to the written
        // 42 is up to its destructor.
        TextFile f;
        AssignFile(f, record());
        Rewrite(f);
        Write(f, 42);
    }
    EXPECT_EQ(dir.read("dat/my.dat"), "41\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
}

TEST_F(SaveTest, ACompletedSaveRemovesTemporariesLeftByAKilledOne) {
    dir.write("dat/my.dat", "1\r\n");
    // This leftover has the record's name between dots and a six-character ending. The .bak file
    // has a shorter ending and .name.dat belongs to another file, so both must survive the
    // clean-up.
    dir.write("dat/.my.dat.Ab3xY9", "");
    dir.write("dat/.my.dat.bak", "keep");
    dir.write("dat/.name.dat.Ab3xY9", "keep");
    ASSERT_EQ(save(record(), 2), 0);
    EXPECT_EQ(dir.list("dat"), (std::vector<std::string>{".my.dat.bak", ".name.dat.Ab3xY9", "my.dat"}));
}

}  // namespace
