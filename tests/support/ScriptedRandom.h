#pragma once
// A random source that returns scripted values and records the bound of every draw.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Random.h"

class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() { SetRandomSource(this); }
    ~ScriptedRandom() override { SetRandomSource(nullptr); }

    int32_t Next(int32_t n) override {
        bounds.push_back(n);
        if (values.empty()) return fallback < n ? fallback : n - 1;
        int32_t v = values.front();
        values.pop_front();
        if (v < 0 || v >= n)
            throw std::logic_error("scripted random value " + std::to_string(v) + " out of range for " + std::to_string(n));
        return v;
    }
    void push(std::initializer_list<int32_t> v) { values.insert(values.end(), v); }

    std::deque<int32_t> values;
    std::vector<int32_t> bounds;  // the n of every draw, in order
    int32_t fallback = 1;         // returned (clamped below n) once the script runs out
};
