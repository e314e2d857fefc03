#include "ui/Unit1.h"

// Placeholders until the saved data lands.
void TForm1::LoadPlayData() {}
void TForm1::SavePlayData() {}
void TForm1::BitBtn5Click(TObject*) {}
