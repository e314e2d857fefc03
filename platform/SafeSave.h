#pragma once
// How a data file is saved without ever damaging anything that is not ours to replace.
//
// - Only a regular file is ever written into or renamed over. A folder, pipe, device or
//   socket in the file's place, or a link to one, is refused and left as it is.
// - A link is followed only to a regular file owned by the player (the rule the kernel's
//   protected_symlinks applies in shared folders); the save then goes to that file.
// - The new text goes to a temporary file beside the target, which is synced and renamed
//   over it: the old file stays whole until the new one is complete. Just before the
//   rename, what sits at the target's name must still be the file that was checked.
// - When the folder cannot take a temporary file but the file itself is writable, the
//   file is rewritten in place: written from its start, cut to the new length, synced.
//   A reader of the record takes its first number, so a save killed at any moment leaves
//   either the old count or the new one.
// Every step goes through one descriptor of the target's folder, so a folder swapped for a
// link half-way changes nothing.
#include <sys/types.h>

#include <cstddef>
#include <string>

// Why a step failed: an errno (err) and, for the refusals of these rules, the failure code
// and the reason to report. code 0 with err set: the caller turns err into its code.
struct SaveFailure {
    int err = 0;
    int code = 0;
    const char* reason = nullptr;  // an English template marked for translation, or none
    explicit operator bool() const { return err != 0 || code != 0; }
};

class SafeSave {
public:
    SafeSave() = default;
    ~SafeSave() { Abandon(); }
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    // Checks the file the save of `path` would replace and opens the new text's file.
    // On failure nothing has been made and nothing is left open.
    SaveFailure Open(const std::string& path);
    // Hands text to the new file.
    SaveFailure Write(const char* data, size_t size);
    // Makes the new text the file's: sync and rename, or cut and sync in place.
    SaveFailure Commit();
    // Ends the save without touching the old file; the temporary goes.
    void Abandon();

    bool IsOpen() const { return fd_ >= 0; }
    bool InPlace() const { return inPlace_; }

private:
    int folderFd_ = -1;  // the target's folder, opened once
    int fd_ = -1;        // the temporary, or the target itself in place
    std::string folder_, base_, temporary_;
    bool existed_ = false, inPlace_ = false;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    off_t written_ = 0;
};

// Where a finished save has still to reach lasting storage (a browser keeps its files in memory
// and writes them to its own store), the backend installs this hook: it runs with the saved
// file's path once the new text is in place, and a failure it gives is the save's failure.
using SavedHook = SaveFailure (*)(const std::string& path);
void SetSavedHook(SavedHook hook);

// Test seam: a step of a save by name ("open", "write", "flush", "sync", "rename", and
// "truncate" in place); a non-zero errno from the hook makes that step fail.
int SaveFaultAt(const char* step);
