#include "platform/Backend.h"
#include "platform/web/Storage.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/OwnFiles.h"
#include "platform/PlayCount.h"
#include "platform/RecordPlace.h"
#include "platform/SafeSave.h"
#include "platform/TextFiles.h"
#include "platform/web/Loop.h"
#include "platform/web/Page.h"

namespace {

// Whether the count of this play is in the browser's store: not when the store is missing,
// nor after a save it did not keep (until a later one it did).
bool storeMissing = false;
bool lastSaveKept = true;

bool inRecordFolder(const std::string& path) {
    const std::string folder = std::string(WebFiles::RecordFolder) + "/";
    return path.compare(0, folder.size(), folder) == 0;
}

// For the page's tests: the count as it now stands in the saved file.
void noteSavedCount(const std::string& path) {
    if (const std::optional<int32_t> count = PeekPlayCount(path)) pn_count(*count);
}

SaveFailure afterSave(const std::string& path) {
    if (!inRecordFolder(path)) return {};
    lastSaveKept = pn_store_record() == 0;
    if (!lastSaveKept)
        return SaveFailure{0, ioDiskWrite, TR_NOOP("TextFiles", "the browser did not keep it in its storage")};
    noteSavedCount(path);
    return {};
}

// Under the lock the store is read again, so a count another page saved meanwhile is seen.
bool acquireLock(int waitMilliseconds) {
    const bool held = pn_lock_record(waitMilliseconds) != 0;
    if (held) pn_reload_record();
    return held;
}

void releaseLock() { pn_unlock_record(); }

const RecordPlace& recordPlace() {
    static const RecordPlace place{WebFiles::Record, WebFiles::Record, false};
    return place;
}

// A count from a file the player chose, read by the same reader as the record: a file that
// does not hold one (an empty one included: the hidden reset is the way to 0) is reported
// and changes nothing.
void importCount(const std::string& name) {
    RunGuarded([&] {
        struct Remove {
            std::string name;
            ~Remove() { unlink(name.c_str()); }
        } remove{name};
        int32_t count = 0;
        ReadPlayCount(name, count, true);
        {
            RecordLock lock(recordPlace(), RecordLockWaitMilliseconds);
            WritePlayCount(WebFiles::Record, count);
        }
        ShowMessage(Fill(Tr("Storage", "The play count is now %1."), {std::to_string(count)}));
    });
}

void exportCount() {
    RunGuarded([] {
        int32_t count = 0;
        {
            RecordLock lock(recordPlace(), RecordLockWaitMilliseconds);
            ReadPlayCount(WebFiles::Record, count);
        }
        WritePlayCount(WebFiles::ExportFile, count);
        pn_download(WebFiles::ExportFile, "my.dat");
    });
}

}  // namespace

namespace Storage {

void Install() {
    SetSavedHook(afterSave);
    SetRecordLockHooks(RecordLockHooks{acquireLock, releaseLock});
    // Files to import are named by their own names only, as the player knows them.
    if (chdir(WebFiles::ImportFolder) != 0) {
        // No import folder: an import reports its file as missing.
    }
}

void ReportProblem() {
    char* problem = pn_storage_problem();
    if (!problem) return;
    std::free(problem);
    storeMissing = true;
    ShowErrorBox(Tr("Storage",
                    "The play count cannot be kept: this browser does not let the page store it (a private "
                    "window, or its storage is full). The piece plays, but its plays are not counted."));
}

bool CountKept() { return !storeMissing && lastSaveKept; }

void Dispatch(const PageEvent& event) {
    switch (event.Kind) {
    case PageImport: importCount(event.Text); return;
    case PageExport: exportCount(); return;
    case PageRefused:
        RunGuarded([&] {
            ShowErrorBox(Fill(Tr(OwnFileMessageContext, OwnFileTooLargeMessage), {event.Text, std::to_string(event.A)}));
        });
        return;
    case PageTwins: {
        const size_t line = event.Text.find('\n');
        RunGuarded([&] {
            ShowErrorBox(Fill(Tr(OwnFileMessageContext, OwnFileTwinsMessage),
                              {event.Text.substr(0, line), line == std::string::npos ? "" : event.Text.substr(line + 1)}));
        });
        return;
    }
    default: return;
    }
}

}  // namespace Storage
