#include "data/PlayData.h"

#include "platform/TextFiles.h"
#include "ui/Unit1.h"

bool PlayRecordSeen = false;
std::optional<int32_t> PlayCountOnDisk;

const RecordPlace& PlayRecordFile() { return PlayRecordPlace(AssetPath("\\dat\\my.dat")); }

void ForgetPlayRecord() {
    ForgetPlayRecordPlace();
    PlayRecordSeen = false;
    PlayCountOnDisk.reset();
}

namespace {

// Reads the count from the record as it is now; nullopt when the file cannot be read.
std::optional<int32_t> countOnDiskNow() {
    TextFile f;
    AssignFile(f, PlayRecordFile().ReadPath());
    int32_t count = 0;
    Reset(f);
    Read(f, count);
    if (IsOpen(f)) CloseFile(f);
    if (IOResult() != 0) return std::nullopt;
    return count;
}

}  // namespace

// Each file is used inside a protected block: the guard closes it on the way out, and a
// failed open is reported as itself rather than as the close of a file never opened.
void TForm1::LoadPlayData() {
    PlayRecordSeen = true;
    PlayCountOnDisk.reset();
    {
        TextFile f;
        AssignFile(f, PlayRecordFile().ReadPath());
        CloseFileGuard guard(f);
        Reset(f);
        IOCheck();
        // A number that does not read stores 0, so a bad record counts as no plays yet.
        Read(f, PlayRecord.PlayCount);
        ReadLn(f);
        IOCheck();
        PlayCountOnDisk = PlayRecord.PlayCount;
    }
    {
        TextFile f;
        AssignFile(f, AssetPath("\\dat\\") + "name.dat");
        CloseFileGuard guard(f);
        Reset(f);
        IOCheck();
        for (int i = 0; i < NameTableSize; ++i) {
            ReadLn(f, NameTable[i]);
            IOCheck();
        }
    }
}

// The new count replaces "my.dat" only when the close has written all of it; any failure
// on the way keeps the old file.
void TForm1::SavePlayData() {
    RecordLock lock(PlayRecordFile(), RecordLockWaitMilliseconds);
    TextFile f;
    AssignFile(f, PlayRecordFile().save);
    {
        CloseFileGuard guard(f);
        Rewrite(f);
        IOCheck();
        Write(f, PlayRecord.PlayCount);
        WriteLn(f);
        IOCheck();
    }
    PlayRecordSeen = true;
    PlayCountOnDisk = PlayRecord.PlayCount;
}

// Another copy of the piece may have saved since this one last read or wrote the record:
// its count is then the one this copy goes on from, so both plays count. A copy that has
// never looked at the record keeps its own count.
bool CatchUpWithRecord() {
    if (!PlayRecordSeen) return false;
    std::optional<int32_t> now = countOnDiskNow();
    if (!now || now == PlayCountOnDisk) return false;
    PlayRecord.PlayCount = *now;
    PlayCountOnDisk = now;
    return true;
}

void TForm1::BitBtn5Click(TObject*) {
    PlayRecord.PlayCount = 0;
    SavePlayData();
}
