// A record in a folder the player cannot write, but writable itself: rewritten in place,
// as a player without root's rights (these tests run again as nobody when started as root).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <regex>
#include <string>

#include "RandomKills.h"
#include "SaveCount.h"
#include "TempFolder.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"
#include "support/AsNobody.h"

namespace {

// Checks how a count is saved when the folder takes no new files, so the save has to write into
// the record that is already there. A test puts a record in place, locks the folder, saves, and
// then compares the result code or message, the bytes and the folder listing. Faults, swaps and
// kills come in through one hook for the whole process: the save calls it with the name of the
// step it is about to do, and a nonzero return makes that step fail with that errno. The hook
// structs keep their settings in static fields, which must be set before the hook is installed.
int save(const std::string& path, int32_t count, std::string* message = nullptr) {
    return SaveCount(path, count, message);
}

// Uses lstat, so a link put in the record's place would show its own inode and not that of its
// target. The zeroed struct makes a missing path give 0.
ino_t inodeOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_ino;
}

class InPlaceTest : public ::testing::Test {
protected:
    // Reading the result clears a failure left from before, which would turn this test's file
    // routines into no-ops.
    void SetUp() override { IOResult(); }
    void TearDown() override {
        SetWriteFaultHook(nullptr);
        // Removing an entry needs write permission on its folder, so dat is opened again before
        // the temporary folder goes away.
        chmod(dir.path("dat").c_str(), 0755);
        EXPECT_EQ(IOResult(), 0);
    }
    // dat/my.dat holding `content` with `mode`, in a dat folder the player cannot write.
    void lockedFolderWith(const std::string& content, mode_t mode) {
        // The order matters: the record is written while folder and file still allow it, and only
        // then are both modes set.
        dir.write("dat/my.dat", content);
        chmod(dir.path("dat/my.dat").c_str(), mode);
        // Mode 0555 still lets names be looked up and listed, but nothing in dat can be created,
        // removed or renamed.
        chmod(dir.path("dat").c_str(), 0555);
    }
    std::string record() const { return dir.path("dat/my.dat"); }
    TempFolder dir;
};

TEST_F(InPlaceTest, WritableRecordInALockedFolderIsRewrittenInPlace) {
    // Root passes permission checks whatever the mode bits say, so a locked folder would stop
    // nothing. When this returns true the body is left to the rerun.
    if (RerunAsNobody()) return;
    // 28 bytes here against 3 in the new text "5\r\n": without a truncation the old tail would
    // stay behind the new count.
    lockedFolderWith("123456789\r\nold second line\r\n", 0644);
    const ino_t before = inodeOf(record());
    ASSERT_EQ(save(record(), 5), 0);
    EXPECT_EQ(dir.read("dat/my.dat"), "5\r\n");
    EXPECT_EQ(inodeOf(record()), before) << "the same file, not a new one";
    ASSERT_EQ(save(record(), 2147483647), 0) << "and it can grow";
    EXPECT_EQ(dir.read("dat/my.dat"), "2147483647\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
}

// One way the save can be refused. The mode counts only when recordExists is true, and reason is
// the part of the message between the path and the error number.
struct LockedCase {
    const char* name;
    bool recordExists;
    mode_t mode;
    int code;
    const char* reason;
};

// InPlaceTest already brings the ::testing::Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class LockedFolderTest : public InPlaceTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedFolderTest, WithoutAWritableRecordTheSaveFailsAndChangesNothing) {
    if (RerunAsNobody()) return;
    const LockedCase& c = GetParam();
    if (c.recordExists) lockedFolderWith("7\r\n", c.mode);
    else chmod(dir.path("dat").c_str(), 0555);
    std::string message;
    EXPECT_EQ(save(record(), 8, &message), c.code);
    EXPECT_EQ(message, "Cannot write \"" + record() + "\": " + c.reason + " (I/O error " + std::to_string(c.code) + ").");
    if (c.recordExists) {
        EXPECT_EQ(dir.read("dat/my.dat"), "7\r\n");
    }
    EXPECT_EQ(dir.list("dat"), c.recordExists ? std::vector<std::string>{"my.dat"} : std::vector<std::string>{});
}

// With mode 0466 the owner has r-- and all others rw-. The system looks only at the owner's bits
// for the owner, so the write is refused although write bits are set, and the reason differs from
// 0444, where there are none.
INSTANTIATE_TEST_SUITE_P(Cases, LockedFolderTest,
                         ::testing::Values(LockedCase{"ReadOnlyRecord", true, 0444, ioAccessDenied, "the file is read-only"},
                                           LockedCase{"RecordOfWhichOnlyOthersMayWrite", true, 0466, ioAccessDenied,
                                                      "access is denied"},
                                           LockedCase{"NoRecord", false, 0, ioAccessDenied, "access is denied"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fails one step of the in-place save.
struct Fault {
    // Must point to a step name before the hook is installed, since strcmp cannot take null.
    static inline const char* step = nullptr;
    static inline int error = 0;
    static int hook(const char* s) { return std::strcmp(s, step) == 0 ? error : 0; }
};

TEST_F(InPlaceTest, FailureBeforeTheWriteKeepsTheOldRecordAfterItAWholeCount) {
    if (RerunAsNobody()) return;
    // The first line must be exactly 41 or 42, so "4\r\n" or "421\r\n" fails. The group lists \r
    // and \n because a dot does not match line ends.
    const std::regex whole("(41|42)\r\n(.|\r|\n)*");
    for (const char* step : {"open", "write", "flush", "truncate", "sync"}) {
        SCOPED_TRACE(step);
        // The pass before left the folder locked; it is opened so the old record can be put back.
        chmod(dir.path("dat").c_str(), 0755);
        lockedFolderWith("41\r\nsecond line\r\n", 0644);
        Fault::step = step;
        Fault::error = EIO;
        SetWriteFaultHook(&Fault::hook);
        std::string message;
        EXPECT_EQ(save(record(), 42, &message), ioDiskWrite);
        EXPECT_NE(message.find("\"" + record() + "\": the disk could not be written"), std::string::npos) << message;
        const std::string content = dir.read("dat/my.dat");
        // Up to the flush the new text has not reached the file, so the old bytes must be intact.
        // At truncate or sync it has, and "42\r\nsecond line\r\n" is an accepted result.
        const bool beforeTheWrite = std::strcmp(step, "truncate") != 0 && std::strcmp(step, "sync") != 0;
        if (beforeTheWrite) EXPECT_EQ(content, "41\r\nsecond line\r\n");
        else EXPECT_TRUE(std::regex_match(content, whole)) << content;
        EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
        SetWriteFaultHook(nullptr);
        EXPECT_EQ(save(record(), 43), 0) << "a later save works again";
        EXPECT_EQ(dir.read("dat/my.dat"), "43\r\n");
    }
}

// Swaps something into the record's place just before the save opens the file, as
// someone who may write the folder could; the folder is the player's own here, so the
// test can open it for the swap and lock it again.
struct Swap {
    static inline std::function<void()> action;
    static int hook(const char* s) {
        if (std::strcmp(s, "open") == 0 && action) {
            action();
            // Cleared after one run, so a further open does not swap again.
            action = nullptr;
        }
        return 0;
    }
};

TEST_F(InPlaceTest, ThingSwappedInBeforeTheOpenIsNotWritten) {
    if (RerunAsNobody()) return;
    for (const char* into : {"link", "pipe", "file"}) {
        SCOPED_TRACE(into);
        chmod(dir.path("dat").c_str(), 0755);
        // A link or pipe from the pass before must go first: writing through the link would change
        // other.dat, and opening the pipe would wait for a reader.
        unlink(record().c_str());
        dir.write("other.dat", "keep\r\n");
        lockedFolderWith("41\r\n", 0666);
        Swap::action = [&] {
            chmod(dir.path("dat").c_str(), 0755);
            if (std::strcmp(into, "file") != 0) unlink(record().c_str());
            if (std::strcmp(into, "link") == 0) symlink(dir.path("other.dat").c_str(), record().c_str());
            else if (std::strcmp(into, "pipe") == 0) mkfifo(record().c_str(), 0666);
            else {  // another file, made while the old one still exists so it cannot reuse its inode
                dir.write("dat/new.dat", "99\r\n");
                // Anyone may write the new file, so its mode cannot be the reason for the refusal;
                // only its identity differs from the old record.
                chmod(dir.path("dat/new.dat").c_str(), 0666);
                rename(dir.path("dat/new.dat").c_str(), record().c_str());
            }
            chmod(dir.path("dat").c_str(), 0555);
        };
        SetWriteFaultHook(&Swap::hook);
        std::string message;
        EXPECT_EQ(save(record(), 42, &message), ioAccessDenied);
        EXPECT_EQ(message, "Cannot write \"" + record() + "\": it was replaced while it was being saved (I/O error 5).");
        EXPECT_EQ(dir.read("other.dat"), "keep\r\n");
        if (std::strcmp(into, "file") == 0) {
            EXPECT_EQ(dir.read("dat/my.dat"), "99\r\n");
        }
        SetWriteFaultHook(nullptr);
    }
}

// Kills the saving process at its N-th step.
struct KillAt {
    static inline int stepsLeft = 0;
    static int hook(const char*) {
        // SIGKILL cannot be caught, so no cleanup or buffer flush runs. The hook comes before its
        // step, so the file shows what the earlier steps did.
        if (--stepsLeft == 0) raise(SIGKILL);
        return 0;
    }
};

TEST_F(InPlaceTest, KilledAtEachStepLeavesTheOldCountOrTheNew) {
    if (RerunAsNobody()) return;
    // open, write (the number), write (the line end), flush, truncate, sync
    for (int step = 1; step <= 6; ++step) {
        chmod(dir.path("dat").c_str(), 0755);
        lockedFolderWith("41\r\nsecond line\r\n", 0644);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            KillAt::stepsLeft = step;
            SetWriteFaultHook(&KillAt::hook);
            save(record(), 42);
            // Reached only if the save has fewer steps than expected, which the signal check below
            // then reports. _exit keeps the child from running the parent's cleanup.
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "step " << step;
        // Step 4 dies before the flush, with the text still unwritten; step 5 dies before the
        // truncate and may leave "42\r\nsecond line\r\n", so only the first four bytes are
        // compared from there on.
        const std::string content = dir.read("dat/my.dat");
        // Before the text is written the file is as it was; after, its first line is the new count.
        if (step <= 4) EXPECT_EQ(content, "41\r\nsecond line\r\n") << "step " << step;
        else EXPECT_EQ(content.substr(0, 4), "42\r\n") << "step " << step;
        EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
    }
}

TEST_F(InPlaceTest, KilledAtRandomMomentsWhileSavingInPlaceLeavesAWholeRecord) {
    if (RerunAsNobody()) return;
    // The helper counts up from 0 and wants the whole file to be one count. Rising counts never
    // get shorter ("9\r\n" to "10\r\n"), so a kill before the truncate leaves no old tail.
    lockedFolderWith("0\r\n", 0644);
    KillSavesAtRandomMoments(dir, 100, 54321u);
}

}  // namespace
