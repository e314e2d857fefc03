#include "ui/Unit1.h"

// Placeholders until the story lands.
void TForm1::BitBtn1Click(TObject*) { ++LeftSeekCount; StepLeftTrack(); }
void TForm1::BitBtn4Click(TObject*) { ++LeftGiveCount; StepLeftTrack(); }
void TForm1::StepLeftTrack() {}
