#include "platform/TextFiles.h"
#include "ui/Unit1.h"

// Each file is used inside a protected block: the guard closes it on the way out, and a
// failed open is reported as itself rather than as the close of a file never opened.
void TForm1::LoadPlayData() {
    {
        TextFile f;
        AssignFile(f, AssetPath("\\dat\\my.dat"));
        CloseFileGuard guard(f);
        Reset(f);
        IOCheck();
        // A number that does not read stores 0, so a bad record counts as no plays yet.
        Read(f, PlayRecord.PlayCount);
        ReadLn(f);
        IOCheck();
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
    TextFile f;
    AssignFile(f, AssetPath("\\dat\\my.dat"));
    CloseFileGuard guard(f);
    Rewrite(f);
    IOCheck();
    Write(f, PlayRecord.PlayCount);
    WriteLn(f);
    IOCheck();
}

void TForm1::BitBtn5Click(TObject*) {
    PlayRecord.PlayCount = 0;
    SavePlayData();
}
