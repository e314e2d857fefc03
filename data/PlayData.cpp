#include "data/PlayData.h"

#include "platform/PlayCount.h"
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

// Each file is used inside a protected block: the guard closes it on the way out, and a
// failed open is reported as itself rather than as the close of a file never opened.
void TForm1::LoadPlayData() {
    PlayRecordSeen = true;
    PlayCountOnDisk.reset();
    ReadPlayCount(PlayRecordFile().ReadPath(), PlayRecord.PlayCount);
    PlayCountOnDisk = PlayRecord.PlayCount;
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
    WritePlayCount(PlayRecordFile().save, PlayRecord.PlayCount);
    PlayRecordSeen = true;
    PlayCountOnDisk = PlayRecord.PlayCount;
}

// Another copy of the piece may have saved since this one last read or wrote the record:
// its count is then the one this copy goes on from, so both plays count. A copy that has
// never looked at the record keeps its own count.
bool CatchUpWithRecord() {
    if (!PlayRecordSeen) return false;
    std::optional<int32_t> now = PeekPlayCount(PlayRecordFile().ReadPath());
    if (!now || now == PlayCountOnDisk) return false;
    PlayRecord.PlayCount = *now;
    PlayCountOnDisk = now;
    return true;
}

void TForm1::BitBtn5Click(TObject*) {
    PlayRecord.PlayCount = 0;
    SavePlayData();
}
