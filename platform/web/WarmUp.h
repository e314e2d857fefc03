#pragma once

// Runs the readers and the drawing a start needs once, on scratch data, before the player has
// chosen, so that the browser has compiled them when the play begins.
void WarmUp();
