#include "platform/Random.h"

#include <chrono>

namespace {

// PCG32 (XSH RR): small, fast, and the same sequence on every machine for a given seed.
struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    static constexpr uint64_t increment = 0xda3e39cb94b95bdbULL;

    void seed(uint64_t s) {
        state = 0;
        next();
        state += s;
        next();
    }
    uint32_t next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32 generator;
RandomSource* source = nullptr;
bool fixedSeed = false;
uint64_t randomizeSeed = 0;

}  // namespace

void Randomize() {
    if (fixedSeed) {
        generator.seed(randomizeSeed);
        return;
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    generator.seed(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void SetRandomSeed(uint64_t seed) { generator.seed(seed); }

void SetRandomizeSeed(uint64_t seed) {
    fixedSeed = true;
    randomizeSeed = seed;
}

int32_t Random(int32_t n) {
    if (source) return source->Next(n);
    if (n <= 0) return 0;
    // Rejecting the low values that would make some results one draw more likely keeps
    // every result exactly equally likely.
    const uint32_t bound = static_cast<uint32_t>(n);
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        uint32_t r = generator.next();
        if (r >= threshold) return static_cast<int32_t>(r % bound);
    }
}

void SetRandomSource(RandomSource* s) { source = s; }
