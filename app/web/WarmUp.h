#pragma once

// Runs the readers a start needs once, on scratch data, and the screen's real ticks on a
// scratch form that nothing shows, before the player has chosen, so that the browser has
// compiled them when the play begins.
void WarmUp();
