#include "ui/Unit1.h"

// Placeholder until the screen animation lands.
void TForm1::Timer1Timer(TObject*) {}
