#pragma once
// The player's own files in the browser: kept by the page in the browser's store as they
// were chosen, and put in place beside the program before the piece reads them. Only the
// bytes the readers can reach are read from the store, so a file costs memory for what is
// read of it, not for its size.
namespace PlayerFiles {
// Puts every own file in place of the shipped one (before the window is made).
void Place();
// Shows an error box for each own file that could not be put in place.
void ReportProblems();
}  // namespace PlayerFiles
