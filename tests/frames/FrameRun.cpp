#include "FrameRun.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Subtitles.h"
#include "platform/BitmapData.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "ui/Unit1.h"

namespace {

constexpr int ScreenWidth = 300, ScreenHeight = 200;
constexpr int OverlayRows = 14;

// Every box answered at once: OK, and Yes to the question. What was asked is written into
// the run's lines too, so both builds must also show the same boxes at the same ticks.
class AnswerAtOnce : public DialogPresenter {
public:
    std::vector<std::string> shown;  // since the last tick's line
    int errors = 0;
    int questions = 0;
    TModalResult Present(const BoxRequest& box) override {
        const char* kind = box.Kind == BoxKind::Message ? "message" : box.Kind == BoxKind::Confirmation ? "question" : "error";
        shown.push_back(std::string(kind) + " " + box.Text + (box.TextSubtitle.empty() ? "" : " / " + box.TextSubtitle));
        if (box.Kind == BoxKind::Error) {
            ++errors;
            return mrOk;
        }
        if (box.Kind == BoxKind::Confirmation) {
            ++questions;
            return mrYes;
        }
        return mrOk;
    }
};

// Looks over the program's draws without changing them: each draw is the built-in
// generator's own, taken with this source out of the way, and kept to tell what a tick drew.
class WatchedRandom : public RandomSource {
public:
    struct Draw {
        int32_t n, value;
    };
    std::vector<Draw> draws;  // since the last tick's line
    int32_t Next(int32_t n) override {
        SetRandomSource(nullptr);
        const int32_t value = Random(n);
        SetRandomSource(this);
        draws.push_back({n, value});
        return value;
    }
};

// FNV-1a, 64 bits, over the picture's red, green and blue bytes, row by row.
uint64_t pictureHash(TImage& image) {
    uint64_t h = 14695981039346656037ULL;
    auto add = [&h](uint8_t byte) {
        h ^= byte;
        h *= 1099511628211ULL;
    };
    if (!image.HasBitmap()) return 0;
    const BitmapData& pixels = image.Bitmap().Data();
    if (pixels.Width() != ScreenWidth || pixels.Height() != ScreenHeight) return 1;
    for (int y = 0; y < ScreenHeight; ++y) {
        const uint32_t* row = pixels.Row(y);
        for (int x = 0; x < ScreenWidth; ++x) {
            add(Pixel::Red(row[x]));
            add(Pixel::Green(row[x]));
            add(Pixel::Blue(row[x]));
        }
    }
    return h;
}

std::string pictureFile(TImage& image) {
    std::string bytes = "P6\n" + std::to_string(ScreenWidth) + " " + std::to_string(ScreenHeight) + "\n255\n";
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            const uint32_t c = image.HasBitmap() && y < image.Bitmap().Height() && x < image.Bitmap().Width()
                                   ? image.Bitmap().Data().Row(y)[x]
                                   : 0;
            bytes += char(Pixel::Red(c));
            bytes += char(Pixel::Green(c));
            bytes += char(Pixel::Blue(c));
        }
    return bytes;
}

bool writeFile(const std::string& file, const std::string& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}

enum Button { Seek1 = 1, Seek2 = 2, Give3 = 3, Give4 = 4 };

// The presses, in order, that take both tracks through every stage: the left track's four
// stages, the right track's stages and its ending (the record says ten plays have ended, so
// the play goes on), more right presses for their white frames, and the left ending last.
std::vector<Button> pressOrder() {
    std::vector<Button> order;
    int ls = 0, rs = 0, rg = 0, lg = 0;
    auto press = [&](Button b) {
        order.push_back(b);
        if (b == Seek1) ++ls;
        if (b == Seek2) ++rs;
        if (b == Give3) ++rg;
        if (b == Give4) ++lg;
    };
    // L1 on the first left press, once the right seek count is 2.
    press(Seek2);
    press(Seek2);
    press(Seek1);
    // L2 (10, 10), R1 (15, 15), L3 (20, 20), R2 with its question (25, 25), L4 (30, 30).
    while (ls < 30 || rs < 30 || rg < 25) {
        if (ls < 30) press(Seek1);
        if (rs < 30) press(Seek2);
        if (rg < 25) press(Give3);
    }
    // R3 once the left give count is 30, the right ending at 35.
    while (lg < 35) {
        press(Give4);
        press(Seek2);
    }
    // After the right ending: right presses still flash the screen; the left give count
    // stays below the left ending's 40.
    for (int i = 0; i < 40; ++i) {
        press(i % 2 ? Give3 : Seek2);
        if (i % 10 == 9 && lg < 39) press(Give4);
    }
    while (lg < 39) press(Give4);
    press(Give4);  // the left ending
    return order;
}

// The ticks between presses: mostly two, so each countdown runs out, sometimes three, so the
// presses fall before blank and picture frames alike, and sometimes none, so a press lands
// on a running countdown and restarts it.
constexpr int Gaps[] = {2, 2, 3, 2, 0, 2, 3, 2, 2, 1};

}  // namespace

bool ParseFrameRunOptions(int argc, char** argv, FrameRunOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--seed=", 7) == 0) {
            options.Seed = std::strtoull(arg + 7, nullptr, 10);
        } else if (std::strcmp(arg, "--gentle") == 0) {
            options.Gentle = true;
        } else if (std::strncmp(arg, "--subtitles=", 12) == 0) {
            options.Subtitles = arg + 12;
        } else if (std::strncmp(arg, "--dump=", 7) == 0) {
            const char* colon = std::strchr(arg + 7, ':');
            if (!colon) break;
            options.DumpTick = std::atoi(arg + 7);
            options.DumpFile = colon + 1;
        } else if (options.Assets.empty() && arg[0] != '-') {
            options.Assets = arg;
        } else {
            std::fprintf(stderr, "frame_driver: unknown argument \"%s\"\n", arg);
            return false;
        }
    }
    if (options.Assets.empty()) {
        std::fprintf(stderr, "usage: frame_driver ASSETS [--seed=N] [--gentle] [--subtitles=LANG] [--dump=TICK:FILE]\n");
        return false;
    }
    return true;
}

int RunFrames(const FrameRunOptions& options) {
    std::string folder = options.Assets;
    if (folder.back() != '/') folder += '/';
    SetExeNameOverride(folder + "poroneka");
    SetRandomizeSeed(options.Seed);
    AnswerAtOnce boxes;
    SetDialogPresenter(&boxes);
    WatchedRandom random;
    SetRandomSource(&random);

    ResetUnit1Globals();
    GentleMode = options.Gentle;  // chosen before the window is built, as on the command line
    delete Application;
    Application = new TApplication();
    Application->Initialize();
    Application->SetTitle("ぽろねか");
    // From lang/ in the assets' folder, as the program reads them from beside itself.
    Subtitles::Off();
    if (!options.Subtitles.empty() && !Subtitles::Load(options.Subtitles, {folder + "lang"})) {
        std::fprintf(stderr, "frame_driver: no subtitles in \"%s\" under %slang\n", options.Subtitles.c_str(), folder.c_str());
        return 1;
    }
    Application->CreateForm(Form1);  // builds the window and runs FormCreate: seeds, reads, loads
    TForm1& form = *Form1;
    // The ticks come from here, one at a time, while the window's timer is on: no event loop
    // runs, so the timer itself never fires.
    random.draws.clear();

    // Which press comes before which tick.
    std::multimap<int, Button> presses;
    {
        int tick = 21;  // twenty ticks of the title first: the credit line
        size_t i = 0;
        for (Button b : pressOrder()) {
            presses.emplace(tick, b);
            tick += Gaps[i++ % (sizeof Gaps / sizeof Gaps[0])];
        }
    }
    const int lastPressTick = presses.rbegin()->first;

    // What the run must have shown.
    std::set<int> rows;
    int zooms[2] = {0, 0}, plain = 0, white = 0, black = 0, credit = 0, restarts = 0;
    int lines = 0;
    bool ended = false;
    int failures = 0;

    for (int tick = 1; !ended && tick <= lastPressTick + 12; ++tick) {
        std::string kind;
        auto range = presses.equal_range(tick);
        for (auto it = range.first; it != range.second; ++it) {
            if (ReactionTicks > 0) ++restarts;
            TBitBtn* button = it->second == Seek1   ? form.BitBtn1
                              : it->second == Seek2 ? form.BitBtn2
                              : it->second == Give3 ? form.BitBtn3
                                                    : form.BitBtn4;
            kind += "press" + std::to_string(int(it->second)) + " ";
            // The press as the platform delivers it: the click handler inside the error guard.
            Application->Guard([&] {
                switch (it->second) {
                case Seek1: form.BitBtn1Click(button); break;
                case Seek2: form.BitBtn2Click(button); break;
                case Give3: form.BitBtn3Click(button); break;
                case Give4: form.BitBtn4Click(button); break;
                }
            });
            if (Application->Terminated()) break;
        }
        if (Application->Terminated()) {
            ended = true;
            kind += "end";
        } else if (form.Timer1->Enabled()) {
            random.draws.clear();
            const bool countdown = ReactionTicks > 0;
            Application->Guard([&] { form.Timer1Timer(form.Timer1); });
            // Named by the tick's part, also in gentle mode, where the picture stays.
            const bool blank = FrameCount % 2 == 0;
            if (blank) {
                kind += countdown ? "white" : "black";
                ++(countdown ? white : black);
                for (const auto& d : random.draws)
                    if (d.n == 50 && d.value < OverlayRows) {
                        kind += " row" + std::to_string(d.value);
                        rows.insert(d.value);
                    }
                if (CreditHidden == 0) {
                    kind += " credit";
                    ++credit;
                }
            } else {
                bool zoom = false;
                for (size_t i = 0; i < random.draws.size(); ++i)
                    if (random.draws[i].n == 5 && random.draws[i].value == 0 && i + 1 < random.draws.size()) {
                        const int side = random.draws[i + 1].value;
                        kind += side == 0 ? "zoom-left" : "zoom-right";
                        ++zooms[side ? 1 : 0];
                        zoom = true;
                    }
                if (!zoom) {
                    kind += "picture";
                    ++plain;
                }
            }
        } else {
            kind += "still";
        }
        std::printf("%d L%d R%d %s %016llx\n", tick, int(LeftStage), int(RightStage), kind.c_str(),
                    static_cast<unsigned long long>(pictureHash(*form.cg)));
        for (const std::string& box : boxes.shown) std::printf("  %s\n", box.c_str());
        boxes.shown.clear();
        ++lines;
        if (options.AfterTick && !options.AfterTick(tick, *form.cg)) ++failures;
        if (tick == options.DumpTick &&
            !(options.WriteFile ? options.WriteFile : writeFile)(options.DumpFile, pictureFile(*form.cg))) {
            std::fprintf(stderr, "frame_driver: cannot write \"%s\"\n", options.DumpFile.c_str());
            ++failures;
        }
    }

    // The run is only worth comparing if it showed every kind of frame.
    auto need = [&](bool held, const std::string& what) {
        if (held) return;
        std::fprintf(stderr, "frame_driver: the run did not show %s\n", what.c_str());
        ++failures;
    };
    for (int k = 0; k < OverlayRows; ++k) need(rows.count(k) == 1, "overlay row " + std::to_string(k));
    need(zooms[0] > 0, "a zoom of the left half");
    need(zooms[1] > 0, "a zoom of the right half");
    need(plain > 0, "a plain picture frame");
    need(white > 0, "a white frame");
    need(black > 0, "a black frame");
    need(credit > 0, "the credit line");
    need(restarts > 0, "a press during a running countdown");
    need(boxes.questions == 1, "the right track's question once");
    need(RightStage == 4, "the right ending");
    need(LeftStage == 5 && ended, "the left ending closing the window");
    need(boxes.errors == 0, "no error box");
    std::printf("# %d lines; zooms %d left %d right, %d plain, %d white, %d black, %d with the credit line, "
                "%zu overlay rows, %d presses on a running countdown\n",
                lines, zooms[0], zooms[1], plain, white, black, credit, rows.size(), restarts);

    SetRandomSource(nullptr);
    SetDialogPresenter(nullptr);
    std::fflush(stdout);
    delete Application;  // and the window it owns
    Application = nullptr;
    Form1 = nullptr;
    return failures ? 1 : 0;
}
