#pragma once
// The window of the piece and its state.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Forms.h"

struct tmy {
    int32_t PlayCount = 0;
};

class TForm1 : public TForm {
public:
    TForm1();  // builds the controls and wires their events

    TImage* cg;
    TImage* bak1;
    TImage* bak2;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TBitBtn* BitBtn3;
    TBitBtn* BitBtn4;
    TTimer* Timer1;
    TBitBtn* BitBtn5;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void BitBtn1Click(TObject* Sender);
    void BitBtn4Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void BitBtn5Click(TObject* Sender);

private:
    friend struct TForm1Access;  // tests reach the private steps through this
    void StepLeftTrack();
    void StepRightTrack();
    void LoadPlayData();
    void SavePlayData();
};

extern TForm1* Form1;

constexpr int NameTableSize = 226;
extern tmy PlayRecord;
extern std::array<std::string, NameTableSize> NameTable;  // raw bytes of each line
extern int32_t LeftSeekCount, LeftGiveCount, RightSeekCount, RightGiveCount;
extern int32_t LeftStage;
extern int32_t RightStage;
extern int32_t FrameCount;
extern int32_t ReactionTicks;
extern int32_t CreditHidden;
// Set from the command line before the window is built: the screen leaves out its flashing
// black and white fields for players who are sensitive to flashing light.
extern bool GentleMode;
// Forgets the picture gentle mode is moving towards, so the next picture comes whole.
void ResetGentleScreen();

// The asset folder beside the executable followed by suffix; suffixes are written with
// "\" separators (as "\cg\a1.bmp") and mapped onto this system's paths.
std::string AssetPath(const std::string& suffix);

// Adds 1 to a count; at the largest 32-bit value it stays there instead of wrapping negative.
void RaiseCount(int32_t& count);

// Puts every global above back to its value at start (for tests).
void ResetUnit1Globals();

// The window's caption and the credit line drawn on the blank frames.
extern const char* const WindowCaption;
extern const char* const CreditLine;
