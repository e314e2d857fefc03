#include <cstdint>

#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "ui/Unit1.h"

void TForm1::BitBtn1Click(TObject*) {
    RaiseCount(LeftSeekCount);
    StepLeftTrack();
}

void TForm1::BitBtn4Click(TObject*) {
    RaiseCount(LeftGiveCount);
    StepLeftTrack();
}

// One press on the left column: the reaction, then every stage rule in turn, so a single
// press can pass several stages. A failing picture load leaves the step where it fails.
void TForm1::StepLeftTrack() {
    CreditHidden = 1;
    ReactionTicks = 2;

    switch (LeftStage) {
    case 0: bak1->Picture.LoadFromFile(AssetPath("\\cg\\a2.bmp")); break;
    case 1: bak1->Picture.LoadFromFile(AssetPath("\\cg\\a3.bmp")); break;
    case 2:
    case 3:
    case 4: bak1->Picture.LoadFromFile(AssetPath("\\cg\\a4.bmp")); break;
    default: break;  // the final stage has no reaction picture
    }

    if (LeftStage == 0 && LeftSeekCount >= 1 && RightSeekCount >= 2) {
        ShowMessage(Random(2) == 0 ? "大空「寂しい」" : "大空「わからない」");
        ShowMessage("アゲハ「寂しくさせてないわ」");
        LeftStage = 1;
    }
    if (LeftStage == 1 && LeftSeekCount >= 10 && RightSeekCount >= 10) {
        ShowMessage("大空「どうしてみんな嫌な人ばっかりなんだ、どこかに帰りたい」");
        ShowMessage("アゲハ「弱い人は嫌い」");
        LeftStage = 2;
    }
    if (LeftStage == 2 && LeftSeekCount >= 20 && RightSeekCount >= 20) {
        ShowMessage("大空「僕を悪人扱いしないで」");
        ShowMessage("アゲハ「悲劇の主人公ぶって、相手を悪人扱いしてるのはアナタよ」");
        LeftStage = 3;
    }
    if (LeftStage == 3 && LeftSeekCount >= 30 && RightSeekCount >= 30) {
        ShowMessage("大空「気持ち悪い、話したくない、あっちいってくれ」");
        ShowMessage("アゲハ「ひどいよ････」");
        LeftStage = 4;
    }
    if (LeftStage == 4 && LeftGiveCount >= 40 && RightSeekCount >= 40) {
        // The ending: both final pictures first, so a failing load leaves the timer running
        // and the next press tries again.
        bak1->Picture.LoadFromFile(AssetPath("\\cg\\a5.bmp"));
        bak2->Picture.LoadFromFile(AssetPath("\\cg\\b5.bmp"));
        Timer1->SetEnabled(false);
        cg->Canvas().CopyRect(Rect(0, 0, 150, 200), bak1->Canvas(), Rect(0, 0, 150, 200));
        cg->Canvas().CopyRect(Rect(150, 0, 300, 200), bak2->Canvas(), Rect(0, 0, 150, 200));
        ShowMessage("大空「優しさと大きな宇宙に包まれた!!」");
        ShowMessage("アゲハ「悲しみと環境を理解した!!」");
        LeftStage = 5;
        Close();
    }
}
