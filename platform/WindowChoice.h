#pragma once
// The player's choice of window on the desktop, made on the command line: a whole-number
// scale for the framed window, and whether it starts in full screen (F11 toggles it).
constexpr int MaxWindowScale = 8;

struct WindowChoice {
    int scale = 1;  // 1 to MaxWindowScale: every pixel of the window an N × N block
    bool fullScreen = false;
    bool gentle = false;  // gentle play: what the picture's name says of it
};

// Taken by every form made after it; until then, the framed window at its own size.
void SetWindowChoice(const WindowChoice& choice);
WindowChoice CurrentWindowChoice();
