#pragma once

#include <string>

// Runs the readers and the drawing a start needs once, on scratch data, before the player has
// chosen, so that the browser has compiled them when the play begins; `line` is the text the
// screen draws most often (every other tick), drawn on scratch as often as the optimising
// compiler waits for.
void WarmUp(const std::string& line);
