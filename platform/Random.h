#pragma once
// The runtime's pseudo-random generator. Game code draws only through Random(n).
#include <cstdint>

// Seeds the generator from the clock.
void Randomize();
// A uniformly distributed integer from 0 to n-1 (0 when n <= 0).
int32_t Random(int32_t n);
// Seeds the generator with a fixed value: the same seed gives the same draws (for tests
// and benchmarks).
void SetRandomSeed(uint64_t seed);
// From now on Randomize() seeds with this value instead of the clock, so a whole run can be
// repeated draw for draw (a page's tests fix it from their address).
void SetRandomizeSeed(uint64_t seed);

// Test seam: while a source is installed, Random(n) asks it instead of the generator.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int32_t Next(int32_t n) = 0;
};
// Installs a source (nullptr restores the built-in generator). Not owned.
void SetRandomSource(RandomSource* source);
