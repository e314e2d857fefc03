#pragma once
// Where the play record lives for the player running the piece, and the lock that lets
// two running copies count both of their plays.
//
// The record is dat/my.dat beside the executable while the player can write that folder
// (or, failing that, the file itself). Otherwise it is the player's own
// $XDG_DATA_HOME/poroneka/my.dat (~/.local/share/poroneka/my.dat when the variable is
// unset); while that file does not exist, the count is read from the one beside the
// executable, so an installed default counts.
#include <string>

struct RecordPlace {
    std::string save;  // the file every save writes
    std::string seed;  // read while `save` does not exist; equal to it beside the executable
    bool own = false;  // the player's own file in the data folder of their home

    // The file the count is read from now.
    std::string ReadPath() const;
};

// Decides the place of the record whose home is `besideExecutable` (dat/my.dat) for this
// player, from what the file system allows now.
RecordPlace ChooseRecordPlace(const std::string& besideExecutable);

// The place chosen at the first call, for the rest of the run: start-up, the save at close
// and the reset all ask here.
const RecordPlace& PlayRecordPlace(const std::string& besideExecutable);
void ForgetPlayRecordPlace();  // for tests: the next call chooses again
// The player's own data folder: $XDG_DATA_HOME when absolute, else ~/.local/share.
std::string PlayerDataHome();
// The player's own record in it: <data home>/poroneka/my.dat.
std::string OwnRecordPath();

// Makes the folder of an own record (and those above it) if missing. Returns 0 or errno.
int MakeRecordFolder(const RecordPlace& place);

// How long a copy waits for another copy's save before it goes on unlocked.
constexpr int RecordLockWaitMilliseconds = 2000;

// An exclusive lock on the record's folder, held while this object lives. A copy waits
// at most `waitMilliseconds` for another to finish its save, then goes on unlocked, so a
// copy that hangs can never hang this one. Nested locks in one process share the first.
//
// A backend whose running copies cannot share a file lock (pages in a browser) installs its
// own: acquire waits at most the given time and tells whether it got the lock; release
// gives it back. Both null: the folder's file lock.

struct RecordLockHooks {
    bool (*acquire)(int waitMilliseconds) = nullptr;
    void (*release)() = nullptr;
};
void SetRecordLockHooks(RecordLockHooks hooks);

class RecordLock {
public:
    RecordLock(const RecordPlace& place, int waitMilliseconds);
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;
    bool Held() const { return held_; }

private:
    bool held_ = false;
    bool nested_ = false;
};
