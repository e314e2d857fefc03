#pragma once
// The start of a play, the same on the desktop and in the browser: what the player chose, the
// application set up with its title, the subtitles before the window is built, the window.
// Each main then hands the loop on: the desktop waits in it, the browser's page turns it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PlayChoices {
    bool gentle = false;
    std::string subtitles;           // the language of the subtitles; empty: none
    std::optional<uint64_t> seed;    // a fixed random seed (the page's tests)
};

void StartPlay(const PlayChoices& choices);

// The words of an option string ("--gentle --subtitles=en"), split at blanks.
std::vector<std::string> OptionWords(const std::string& options);
