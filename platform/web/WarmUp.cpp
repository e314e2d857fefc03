// The browser compiles each of the program's functions the first time it is called, and
// compiles it again, optimised, only once it has run for a while, so the first start after
// Play would wait for the compiling of all it calls and the first seconds of the screen would
// run slower code. While the player reads the warning, the program runs the readers once and
// the screen's drawing a dozen times on scratch data, and Play finds them compiled. Nothing
// here is kept, shown or saved: the scratch files are removed, the canvases are the
// function's own.
#include "platform/web/WarmUp.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/BmpReader.h"
#include "platform/Graphics.h"
#include "platform/PoReader.h"
#include "platform/TextFiles.h"

namespace {

constexpr const char* ScratchPicture = "/tmp/poroneka-warm-up.bmp";
constexpr const char* ScratchSubtitles = "/tmp/poroneka-warm-up.po";
constexpr const char* ScratchText = "/tmp/poroneka-warm-up.dat";

void put16(std::string& out, unsigned v) {
    out += char(v & 0xFF);
    out += char(v >> 8 & 0xFF);
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A 2 x 2 picture of 24 bits a pixel, as the shipped pictures are.
std::string scratchBitmap() {
    std::string bmp = "BM";
    put32(bmp, 14 + 40 + 16);
    put32(bmp, 0);
    put32(bmp, 14 + 40);
    put32(bmp, 40);
    put32(bmp, 2);
    put32(bmp, 2);
    put16(bmp, 1);
    put16(bmp, 24);
    for (int i = 0; i < 6; ++i) put32(bmp, 0);
    for (int row = 0; row < 2; ++row) bmp += std::string("\x10\x20\x30\x40\x50\x60\0\0", 8);
    return bmp;
}

const char* const ScratchPo =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Language: en\\n\"\n"
    "\n"
    "#. a line\n"
    "msgid \"アゲハ「またそれだわ････」\"\n"
    "msgstr \"Ageha: \\\"That again…\\\"\"\n";

bool writeFile(const char* path, const std::string& bytes) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

// The text reader, as the play count and the names are read.
void readText() {
    TextFile f;
    AssignFile(f, ScratchText);
    Reset(f);
    CloseFileGuard closing(f);
    int32_t count = 0;
    Read(f, count);
    std::string line;
    ReadLn(f, line);
    ReadLn(f, line);
}

// The drawing of the screen's ticks, on canvases of the screen's size: a fill, straight and
// stretched copies of a half, a text. Repeated, so that the browser also has these loops
// compiled by its optimising compiler before the first tick, not while the picture flickers.
void draw(const std::string& line) {
    TCanvas screen, back;
    screen.SetSize(300, 200);
    back.SetSize(150, 200);
    screen.Brush.Color = clBlack;
    screen.Font.Size = 14;
    for (int i = 0; i < 12; ++i) {
        screen.Rectangle(-1, -1, 301, 201);
        screen.CopyRect(Rect(0, 0, 150, 200), back, Rect(0, 0, 150, 200));
        screen.CopyRect(Rect(150, 0, 300, 200), back, Rect(30 + i, 30, 120, 170 - i));
        screen.TextOut(0, 0, "ＶＥＬＭ");
    }
    // The line comes every other tick: the optimising compiler takes the text drawing up only
    // after a few hundred of them.
    screen.Font.Style = fsBold | fsItalic;
    screen.Font.Size = 20;
    screen.Font.Color = clBlue;
    for (int i = 0; i < 300; ++i) screen.TextOut(30, 170, line);
}

}  // namespace

void WarmUp(const std::string& line) {
    try {
        draw(line);
        if (writeFile(ScratchPicture, scratchBitmap())) LoadBmpFile(ScratchPicture);
        if (writeFile(ScratchSubtitles, ScratchPo)) ReadPoFile(ScratchSubtitles);
        if (writeFile(ScratchText, "12\r\nname\r\n")) readText();
    } catch (const std::exception&) {
        // A warm-up that fails costs only the time it saves.
    }
    IOResult();  // nothing it met is left for the play to find
    std::remove(ScratchPicture);
    std::remove(ScratchSubtitles);
    std::remove(ScratchText);
}
