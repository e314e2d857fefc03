// Saving never writes into, or renames over, anything but a regular file of the player's:
// real pipes, sockets, devices, folders and links in the record's place.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "SaveCount.h"
#include "TempFolder.h"
#include "platform/SysUtils.h"
#include "platform/TextFiles.h"

namespace {

// Saves a count as the record is saved; returns the message of the failure ("" = saved).
std::string save(const std::string& path, int32_t count) {
    // Stays empty when the save succeeds. The returned code is not needed, because the message
    // ends with it.
    std::string message;
    SaveCount(path, count, &message);
    return message;
}

// What sits at a name, without following a link: its type, and where a link points.
std::string describe(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return "nothing";
    // The target is given as stored, not resolved, so a relative link reads back with its "../"
    // and a rewritten link would show.
    if (S_ISLNK(st.st_mode)) return "link to " + std::filesystem::read_symlink(path).string();
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISSOCK(st.st_mode)) return "socket";
    if (S_ISCHR(st.st_mode)) return "device";
    if (S_ISDIR(st.st_mode)) return "folder";
    // The size is part of the text, so comparing two descriptions also notices a file that was
    // emptied or grew.
    return "file of " + std::to_string(st.st_size) + " bytes";
}

void makeSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy stops one byte short of the field, so the path stays
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // It is bind that creates the socket's name in the folder. A failure throws, since the test
    // would otherwise run with nothing in the record's place.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
    // Closing the descriptor does not remove the name, so the socket stays there for the save to
    // meet.
    close(fd);
}

// A regular file owned by a user other than the player: root gives one away; any other
// player finds one in /etc.
std::string fileOfAnotherUser(const TempFolder& dir) {
    // That file belongs to root, so for any other user it is a regular file of someone else.
    if (geteuid() != 0) return "/etc/passwd";
    dir.write("other/theirs.dat", "3\r\n");
    // Only root may give a file away, hence the check of the user above.
    if (chown(dir.path("other/theirs.dat").c_str(), 65534, 65534) != 0) throw std::runtime_error("chown");
    return dir.path("other/theirs.dat");
}

// One thing the save must refuse. The message is expected to carry reason between the path and the
// error number.
struct Refusal {
    const char* name;
    std::function<std::string(const TempFolder&)> make;  // puts it at dat/my.dat; returns what it links to, if anything
    const char* reason;
};

// The functions run inside the test, each on that test's own folder. A pipe and a link to a pipe
// share one reason, as do a folder and a link to a folder: the thing at the end of the link is
// what gets judged.
const Refusal refusals[] = {
    {"NamedPipe", [](const TempFolder& d) { mkfifo(d.path("dat/my.dat").c_str(), 0666); return std::string(); },
     "it is not a regular file"},
    {"Socket", [](const TempFolder& d) { makeSocket(d.path("dat/my.dat")); return std::string(); },
     "it is not a regular file"},
    {"Folder", [](const TempFolder& d) { mkdir(d.path("dat/my.dat").c_str(), 0755); return std::string(); }, "it is a folder"},
    {"LinkToAPipe",
     [](const TempFolder& d) {
         // The pipe lies outside dat, so that the listing of dat still has to show my.dat alone.
         mkfifo(d.path("pipe").c_str(), 0666);
         symlink(d.path("pipe").c_str(), d.path("dat/my.dat").c_str());
         return d.path("pipe");
     },
     "it is not a regular file"},
    {"LinkToADevice",
     [](const TempFolder& d) {
         symlink("/dev/null", d.path("dat/my.dat").c_str());
         return std::string("/dev/null");
     },
     "it is not a regular file"},
    {"LinkToAFolder",
     [](const TempFolder& d) {
         std::filesystem::create_directories(d.path("elsewhere"));
         symlink(d.path("elsewhere").c_str(), d.path("dat/my.dat").c_str());
         return d.path("elsewhere");
     },
     "it is a folder"},
    {"LinkToNothing",
     [](const TempFolder& d) {
         // The target is never created: lstat finds the link, but following it finds nothing.
         symlink(d.path("gone.dat").c_str(), d.path("dat/my.dat").c_str());
         return d.path("gone.dat");
     },
     "it is a link to nothing"},
    {"LinkToAFileOfAnotherUser",
     [](const TempFolder& d) {
         const std::string theirs = fileOfAnotherUser(d);
         symlink(theirs.c_str(), d.path("dat/my.dat").c_str());
         return theirs;
     },
     "it is a link to a file of another user"},
};

class RefusedTargetTest : public ::testing::TestWithParam<Refusal> {
protected:
    void SetUp() override { IOResult(); }
    // The save hands its failure back in the message and must not also leave it pending in the
    // runtime.
    void TearDown() override { EXPECT_EQ(IOResult(), 0); }
    TempFolder dir;
};

TEST_P(RefusedTargetTest, IsReportedByNameAndLeftExactlyAsItIs) {
    const Refusal& r = GetParam();
    const std::string linked = r.make(dir);
    // Taken before the save, so that a target replaced by a regular file would show as a change of
    // type.
    const std::string before = describe(dir.path("dat/my.dat"));
    const std::string linkedBefore = linked.empty() ? "" : describe(linked);
    const std::string content = linked.empty() || describe(linked).rfind("file", 0) != 0 ? "" : dir.read(linked.substr(dir.path("").size()));

    // The path in the message is the record's own name, also when the trouble lies with what a
    // link points to.
    EXPECT_EQ(save(dir.path("dat/my.dat"), 5),
              "Cannot write \"" + dir.path("dat/my.dat") + "\": " + r.reason + " (I/O error 5).");
    EXPECT_EQ(describe(dir.path("dat/my.dat")), before);
    if (!linked.empty()) {
        // Catches a save that went through the link and changed the type or size of what is behind
        // it.
        EXPECT_EQ(describe(linked), linkedBefore);
    }
    if (!content.empty()) {
        EXPECT_EQ(dir.read(linked.substr(dir.path("").size())), content);
    }
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"}) << "nothing left beside it";
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTargetTest, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceNodeTest, ADeviceInPlaceOfTheRecordIsNeverReplaced) {
    TempFolder dir;
    // There is no fixture here to clear a failure left pending by an earlier test.
    IOResult();
    // The same device as /dev/null, made here; only root may make one.
    if (mknod(dir.path("dat/my.dat").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << ")";
    // Making the node took root's rights, and root could write to it or rename over it. The
    // refusal therefore has to come from the save's own look at the file type.
    EXPECT_EQ(save(dir.path("dat/my.dat"), 5),
              "Cannot write \"" + dir.path("dat/my.dat") + "\": it is not a regular file (I/O error 5).");
    EXPECT_EQ(describe(dir.path("dat/my.dat")), "device");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
}

TEST(LinkTest, ALinkToTheFileOfThePlayerIsFollowedAndStaysALink) {
    TempFolder dir;
    IOResult();
    dir.write("elsewhere/real.dat", "4\r\n");
    // A relative target is resolved from the folder of the link, dat, and not from the working
    // directory of the test.
    ASSERT_EQ(symlink("../elsewhere/real.dat", dir.path("dat/my.dat").c_str()), 0);
    EXPECT_EQ(save(dir.path("dat/my.dat"), 5), "");
    EXPECT_EQ(dir.read("elsewhere/real.dat"), "5\r\n");
    // A save that renamed its new file over the link itself would leave a regular file here and
    // the old count in real.dat.
    EXPECT_EQ(describe(dir.path("dat/my.dat")), "link to ../elsewhere/real.dat");
    // Both folders are listed, because a temporary could be left beside the link or beside its
    // target.
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"});
    EXPECT_EQ(dir.list("elsewhere"), std::vector<std::string>{"real.dat"});
}

// Swaps something into the record's place at one step of the save, as another program
// racing the save could.
struct Swap {
    // Names the step before which the swap happens; it must be set before the hook is installed,
    // since strcmp cannot take null.
    static inline const char* step = nullptr;
    static inline std::function<void()> action;
    static int hook(const char* s) {
        if (std::strcmp(s, step) == 0 && action) {
            action();
            // One swap for each save: the step may come again, and a second run would disturb what
            // the first one put there.
            action = nullptr;
        }
        return 0;
    }
};

// With recordExists false the name is empty when the save begins, and the swap makes something
// appear there.
struct SwapCase {
    const char* name;
    bool recordExists;
    const char* into;  // "pipe", or "link": to a file "other.dat" beside the folder
};

class SwapTest : public ::testing::TestWithParam<SwapCase> {
protected:
    void SetUp() override { IOResult(); }
    void TearDown() override {
        // The action holds references to locals of the test body, so the hook must not outlive the
        // test and reach them in a later save.
        SetWriteFaultHook(nullptr);
        EXPECT_EQ(IOResult(), 0);
    }
    TempFolder dir;
};

TEST_P(SwapTest, ThingSwappedInBeforeTheRenameIsLeftAlone) {
    const SwapCase& c = GetParam();
    if (c.recordExists) dir.write("dat/my.dat", "41\r\n");
    dir.write("other.dat", "keep\r\n");
    const std::string record = dir.path("dat/my.dat");
    const bool pipe = std::strcmp(c.into, "pipe") == 0;
    // By then the new content is ready under a temporary name, and the rename is the step that
    // would destroy whatever sits at the record's name.
    Swap::step = "rename";
    Swap::action = [&] {
        // Fails without effect when there is no record, which the third case relies on.
        unlink(record.c_str());
        if (pipe) mkfifo(record.c_str(), 0666);
        else symlink(dir.path("other.dat").c_str(), record.c_str());
    };
    SetWriteFaultHook(&Swap::hook);
    // The save can only notice this by looking at the name again after the hook has run,
    // immediately before renaming.
    EXPECT_EQ(save(record, 42),
              "Cannot write \"" + record + "\": it was replaced while it was being saved (I/O error 5).");
    EXPECT_EQ(describe(record), pipe ? "pipe" : "link to " + dir.path("other.dat"));
    // Shows that the count did not travel through the new link into its target.
    EXPECT_EQ(dir.read("other.dat"), "keep\r\n");
    EXPECT_EQ(dir.list("dat"), std::vector<std::string>{"my.dat"}) << "the temporary was removed";
}

// The last case expects the same "was replaced" message although nothing was there at first: a
// name that was free and is now taken counts as replaced too.
INSTANTIATE_TEST_SUITE_P(Swaps, SwapTest,
                         ::testing::Values(SwapCase{"RecordSwappedForAPipe", true, "pipe"},
                                           SwapCase{"RecordSwappedForALink", true, "link"},
                                           SwapCase{"PipeAppearsWhereThereWasNoRecord", false, "pipe"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
