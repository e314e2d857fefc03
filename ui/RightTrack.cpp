#include "ui/Unit1.h"

// Placeholders until the story lands.
void TForm1::BitBtn2Click(TObject*) { ++RightSeekCount; StepRightTrack(); }
void TForm1::BitBtn3Click(TObject*) { ++RightGiveCount; StepRightTrack(); }
void TForm1::StepRightTrack() {}
