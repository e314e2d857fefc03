#include "ui/Unit1.h"

#include <algorithm>
#include <limits>

#include "data/PlayData.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

TForm1* Form1 = nullptr;

tmy PlayRecord;
std::array<std::string, NameTableSize> NameTable;
int32_t LeftSeekCount = 0, LeftGiveCount = 0, RightSeekCount = 0, RightGiveCount = 0;
int32_t LeftStage = 0;
int32_t RightStage = 0;
int32_t FrameCount = 0;
int32_t ReactionTicks = 0;
int32_t CreditHidden = 0;
bool GentleMode = false;

const char* const WindowCaption = "ＶＥＬＭ３　by 夕凪堂 / 作 みなせ かい";
// Drawn at 20 pt bold italic from x = 30, so it has to stay well inside 270 pixels.
const char* const CreditLine = "by Yuunagi-dou";

void RaiseCount(int32_t& count) {
    if (count < std::numeric_limits<int32_t>::max()) ++count;
}

void ResetUnit1Globals() {
    PlayRecord = tmy{};
    NameTable.fill(std::string());
    LeftSeekCount = LeftGiveCount = RightSeekCount = RightGiveCount = 0;
    LeftStage = 0;
    RightStage = 0;
    FrameCount = 0;
    ReactionTicks = 0;
    CreditHidden = 0;
    GentleMode = false;
    ResetGentleScreen();
    ForgetPlayRecord();
}

// Suffixes are written as on Windows ("\cg\a1.bmp"). Their leading separator joins the
// executable's folder, which already ends in "/", so it is dropped rather than doubled.
std::string AssetPath(const std::string& suffix) {
    std::string folder = Application ? Application->ExeName() : std::string();
    folder.erase(folder.find_last_of('/') + 1);  // npos + 1 == 0: no folder at all
    std::string tail = suffix;
    std::replace(tail.begin(), tail.end(), '\\', '/');
    if (!folder.empty() && !tail.empty() && tail.front() == '/') tail.erase(0, 1);
    return folder + tail;
}

TForm1::TForm1() {
    SetDesignBounds(223, 116);
    SetPosition(poScreenCenter);
    SetClientSize(300, 270);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetCaption(WindowCaption);
    Font.Name = DefaultJapaneseFace;
    Font.Height = -12;
    Font.Charset = SHIFTJIS_CHARSET;
    Font.Color = clWindowText;
    Font.Style = fsNone;
    ApplyFont();
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };

    cg = new TImage(this);
    cg->SetName("cg");
    cg->SetBounds(0, 0, 300, 200);
    bak1 = new TImage(this);
    bak1->SetName("bak1");
    bak1->SetBounds(312, 0, 53, 57);
    bak2 = new TImage(this);
    bak2->SetName("bak2");
    bak2->SetBounds(312, 60, 53, 57);

    struct ButtonLayout {
        TBitBtn*& button;
        const char* name;
        int left, top, width, height;
        const char* caption;
        int tabOrder;
        void (TForm1::*click)(TObject*);
    };
    const ButtonLayout buttons[] = {
        {BitBtn1, "BitBtn1", 4, 204, 145, 33, "求める", 0, &TForm1::BitBtn1Click},
        {BitBtn2, "BitBtn2", 152, 204, 145, 33, "求める", 1, &TForm1::BitBtn2Click},
        {BitBtn3, "BitBtn3", 152, 236, 145, 33, "与える", 2, &TForm1::BitBtn3Click},
        {BitBtn4, "BitBtn4", 4, 236, 145, 33, "与える", 3, &TForm1::BitBtn4Click},
    };
    for (const ButtonLayout& b : buttons) {
        b.button = new TBitBtn(this);
        b.button->SetName(b.name);
        b.button->SetBounds(b.left, b.top, b.width, b.height);
        b.button->SetCaption(b.caption);
        b.button->SetTabOrder(b.tabOrder);
        b.button->OnClick = [this, click = b.click](TObject* sender) { (this->*click)(sender); };
    }

    // The timer is armed here, but ticks only come once an event loop runs.
    Timer1 = new TTimer(this);
    Timer1->SetInterval(5);
    Timer1->SetOnTimer([this](TObject* sender) { Timer1Timer(sender); });
    Timer1->SetEnabled(true);

    BitBtn5 = new TBitBtn(this);
    BitBtn5->SetName("BitBtn5");
    BitBtn5->SetBounds(320, 160, 33, 29);
    BitBtn5->SetCaption("BitBtn5");
    BitBtn5->SetTabOrder(4);
    BitBtn5->OnClick = [this](TObject* sender) { BitBtn5Click(sender); };
}

void TForm1::FormCreate(TObject*) {
    Randomize();
    LoadPlayData();
    CreditHidden = 0;
    bak1->Picture.LoadFromFile(AssetPath("\\cg\\title.bmp"));
    bak2->Picture.LoadFromFile(AssetPath("\\cg\\title.bmp"));
}

// A failure to save leaves the close action as it is: the platform reports it and the
// window still closes, so a player is never stuck with a window that cannot be closed.
// Another copy of the piece may close at any time, even while this one's closing box is
// open: the count is taken up from the record before the play is counted, and again under
// the record's lock just before the save, so both plays count. The lock is held only for
// that read and write, never while a box is open.
void TForm1::FormClose(TObject*, TCloseAction&) {
    CatchUpWithRecord();
    RaiseCount(PlayRecord.PlayCount);
    ShowMessage(PlayRecord.PlayCount > 9 ? "解読できた。" : "不思議不思議");
    RecordLock lock(PlayRecordFile(), RecordLockWaitMilliseconds);
    if (CatchUpWithRecord()) RaiseCount(PlayRecord.PlayCount);  // this play on top of the other's
    SavePlayData();
}
