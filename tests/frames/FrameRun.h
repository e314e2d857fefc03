#pragma once
// The frame comparison's run: the real window and game code, the real random generator with a
// fixed seed, boxes answered at once, fixed presses at fixed ticks. Each tick writes one line,
// the tick number, what kind of frame it was and a hash of the screen picture, so two builds
// on different backends can be compared line by line.
#include <functional>
#include <string>

class TImage;

struct FrameRunOptions {
    std::string Assets;      // a folder with cg/ and dat/ (dat/my.dat is written at the close)
    unsigned long long Seed = 0;
    bool Gentle = false;     // as "--gentle": without the black and white fields
    std::string Subtitles;   // as "--subtitles=LANG", read from lang/ in Assets
    int DumpTick = -1;       // write the picture of this tick as DumpFile (a binary PPM)
    std::string DumpFile;
    // After each tick's line, a backend's own check of what it shows for the screen picture;
    // false fails the run.
    std::function<bool(int tick, TImage& screen)> AfterTick;
    // Writes the dump; the standard library's files when not given.
    std::function<bool(const std::string& file, const std::string& bytes)> WriteFile;
};

// Writes the lines to stdout. Returns 0, or 1 when a kind of frame the run must show did not
// occur, a box reported an error, or the play did not end as the script leads it to.
int RunFrames(const FrameRunOptions& options);

// Reads "ASSETS [--seed=N] [--gentle] [--subtitles=LANG] [--dump=TICK:FILE]"; false (and a message) on a mistake.
bool ParseFrameRunOptions(int argc, char** argv, FrameRunOptions& options);
