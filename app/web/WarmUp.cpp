// The browser compiles each of the program's functions the first time it is called, and
// compiles it again, optimised, only once it has run for a while, so the first start after
// Play would wait for the compiling of all it calls and the first seconds of the screen would
// run slower code. While the player reads the warning, the program runs the readers once on
// scratch files and the screen's real ticks on a scratch form, out of sight, and Play finds
// them compiled. Nothing here is kept, shown or saved: the scratch files are removed, the
// form lives on the scratch backend, which shows nothing.
#include "app/web/WarmUp.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/BmpReader.h"
#include "platform/Graphics.h"
#include "platform/PoReader.h"
#include "platform/Random.h"
#include "platform/ScratchBackend.h"
#include "platform/TextFiles.h"
#include "ui/Unit1.h"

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

// Draws for the scratch ticks, from a generator of their own (the play's is not touched).
class ScratchDraws : public RandomSource {
public:
    int32_t Next(int32_t n) override {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return n > 0 ? int32_t(state_ % uint32_t(n)) : 0;
    }

private:
    uint32_t state_ = 2463534242u;
};

// The screen's real ticks on a scratch form, as the start of a play draws them (pictures,
// zooms, the credit line on every blank frame), then as after a press (white frames and the
// overlay rows); as many as the browser's optimising compiler waits for before it takes the
// drawing up. The countdown never ends here, so no picture is loaded.
void warmTicks() {
    struct Scratch {
        ScratchBackend backend;
        ScratchDraws draws;
        Scratch() { SetRandomSource(&draws); }
        ~Scratch() {
            SetRandomSource(nullptr);
            ResetUnit1Globals();
        }
    } scratch;
    TForm1 form;
    form.Timer1->SetEnabled(false);
    for (int i = 0; i < 600; ++i) {
        ReactionTicks = i < 400 ? 0 : 1000;
        form.Timer1Timer(form.Timer1);
    }
}

}  // namespace

void WarmUp() {
    try {
        warmTicks();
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
