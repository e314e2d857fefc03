#include <cstdint>

#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "ui/Unit1.h"

void TForm1::BitBtn2Click(TObject*) {
    RaiseCount(RightSeekCount);
    StepRightTrack();
}

void TForm1::BitBtn3Click(TObject*) {
    RaiseCount(RightGiveCount);
    StepRightTrack();
}

// One press on the right column, built like the left step; its ending closes the window
// only in the first ten plays and otherwise lets play go on.
void TForm1::StepRightTrack() {
    CreditHidden = 1;
    ReactionTicks = 2;

    switch (RightStage) {
    case 0: bak2->Picture.LoadFromFile(AssetPath("\\cg\\b2.bmp")); break;
    case 1: bak2->Picture.LoadFromFile(AssetPath("\\cg\\b3.bmp")); break;
    case 2:
    case 3: bak2->Picture.LoadFromFile(AssetPath("\\cg\\b4.bmp")); break;
    default: break;  // the final stage has no reaction picture
    }

    if (RightStage == 0 && LeftSeekCount >= 15 && RightGiveCount >= 15) {
        ShowMessage(Random(2) == 0 ? "アゲハ「寂しい」" : "アゲハ「虚しい」");
        ShowMessage("大空「君には味方がたくさんいるだろう」");
        RightStage = 1;
    }
    if (RightStage == 1 && LeftSeekCount >= 25 && RightGiveCount >= 25) {
        // Only an explicit Yes counts as yes; No and closing the box both answer no.
        if (MessageDlg("アゲハ「どうしてそうなるの？」", mtConfirmation, mbYes | mbNo, 0) == mrYes)
            ShowMessage("アゲハ「うそ」");
        else
            ShowMessage("アゲハ「またそれだわ････」");
        RightStage = 2;
    }
    if (RightStage == 2 && LeftGiveCount >= 30 && RightSeekCount >= 10) {
        ShowMessage("アゲハ「楽しいね」");
        ShowMessage("大空「あっそ、よかったね」");
        RightStage = 3;
    }
    if (RightStage == 3 && LeftGiveCount >= 35 && RightSeekCount >= 20) {
        bak2->Picture.LoadFromFile(AssetPath("\\cg\\b4.bmp"));
        bak1->Picture.LoadFromFile(AssetPath("\\cg\\a4.bmp"));
        Timer1->SetEnabled(false);
        cg->Canvas().CopyRect(Rect(0, 0, 150, 200), bak1->Canvas(), Rect(0, 0, 150, 200));
        cg->Canvas().CopyRect(Rect(150, 0, 300, 200), bak2->Canvas(), Rect(0, 0, 150, 200));
        ShowMessage("アゲハ「弱く生きたくない、いつも楽しくありたい」");
        ShowMessage("大空「君はいつも楽しくていいな、僕がいなくても大丈夫だよ」");
        RightStage = 4;
        if (PlayRecord.PlayCount > 9)
            Timer1->SetEnabled(true);
        else
            Close();
    }
}
