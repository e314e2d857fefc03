#pragma once
// Ten seconds of ticks with presses, the frames measured for flashes.
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "FlashMeter.h"
#include "ScreenFixture.h"

// Draws every random number from a seeded generator, so a long run is the same every time.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    int32_t Next(int32_t n) override {
        bounds.push_back(n);
        values.push_back(n <= 0 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(engine_));
        return values.back();
    }
    std::vector<int32_t> bounds;  // the n of every draw, in order
    std::vector<int32_t> values;  // what each draw gave

private:
    std::mt19937_64 engine_;
};

// When a press comes and on which side.
struct Press {
    int tick;   // the press comes just before this tick (1 = the first tick)
    bool left;  // a left button, else a right one
};

// Presses at random gaps of minGap to maxGap ticks, on random sides, over `ticks` ticks.
inline std::vector<Press> RandomPresses(uint64_t seed, int ticks, int minGap, int maxGap) {
    std::mt19937_64 engine(seed);
    std::vector<Press> presses;
    for (int t = 1 + std::uniform_int_distribution<int>(minGap, maxGap)(engine); t <= ticks;
         t += std::uniform_int_distribution<int>(minGap, maxGap)(engine))
        presses.push_back({t, std::uniform_int_distribution<int>(0, 1)(engine) == 0});
    return presses;
}

// Presses every `gap` ticks on one side.
inline std::vector<Press> SteadyPresses(int ticks, int gap, bool left) {
    std::vector<Press> presses;
    for (int t = gap; t <= ticks; t += gap) presses.push_back({t, left});
    return presses;
}

class FlashRunFixture : public ScreenFixture {
protected:
    static constexpr int TicksPerSecond = 64;
    static constexpr int Ticks = 10 * TicksPerSecond;

    // Puts the pictures the piece ships in place of the fixture's solid colours.
    void useShippedPictures() {
        for (const auto& entry : std::filesystem::directory_iterator(PORONEKA_SHIPPED_PICTURES)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            assets.write("cg/" + entry.path().filename().string(), bytes.str());
        }
        load(form->bak1, "title.bmp");
        load(form->bak2, "title.bmp");
    }

    // What a track step does to the screen: the credit line goes, the countdown starts and a
    // reaction picture is loaded into the back picture of the pressed side.
    void press(bool left) {
        CreditHidden = 1;
        ReactionTicks = 2;
        const int picture = 2 + presses_ % 4;
        ++presses_;
        load(left ? form->bak1 : form->bak2, std::string(left ? "a" : "b") + std::to_string(picture) + ".bmp");
    }

    // A new window in the state after start-up, in the given mode; the pictures under cg/
    // (shipped or not) stay as they are.
    void restart(bool gentle) {
        delete Form1;
        ResetUnit1Globals();
        Form1 = new TForm1();
        form = Form1;
        load(form->bak1, "title.bmp");
        load(form->bak2, "title.bmp");
        GentleMode = gentle;
        presses_ = 0;
    }

    struct Run {
        FlashMeter meter{300, 200, TicksPerSecond};
        std::vector<int32_t> bounds;  // of every random draw, in order
        int zooms = 0;                // picture frames that zoomed
        int overlays = 0;             // overlay texts drawn
    };

    // Runs the ticks from where the window stands, with the presses, measuring every frame;
    // afterTick(t) sees each tick's frame.
    Run run(uint64_t seed, const std::vector<Press>& presses, int ticks = Ticks,
            const std::function<void(int)>& afterTick = {}) {
        SeededRandom seeded(seed);
        struct Installed {  // the fixture's scripted source comes back however the run ends
            RandomSource* back;
            Installed(RandomSource* source, RandomSource* b) : back(b) { SetRandomSource(source); }
            ~Installed() { SetRandomSource(back); }
        } installed(&seeded, &random);
        Run result;
        size_t next = 0;
        for (int t = 1; t <= ticks; ++t) {
            while (next < presses.size() && presses[next].tick == t) press(presses[next++].left);
            const size_t drawn = seeded.bounds.size();
            tick();
            result.meter.add(screen());
            for (size_t i = drawn; i < seeded.bounds.size(); ++i) {
                result.zooms += seeded.bounds[i] == 2;
                result.overlays += seeded.bounds[i] == 50 && seeded.values[i] < 14;
            }
            if (afterTick) afterTick(t);
        }
        result.bounds = seeded.bounds;
        return result;
    }

private:
    int presses_ = 0;
};
