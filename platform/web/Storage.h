#pragma once
// Where the play record lasts in the browser: its folder is kept in the browser's store
// (IndexedDB), read in full before the program starts and written back after every save
// (a save the store refuses fails). Two pages playing at once share the browser's lock on
// the record and read the store again under it, as two copies on the desktop do.
struct PageEvent;

namespace Storage {
void Install();
// Shows the error box when the page found no store for the count.
void ReportProblem();
// Whether this play's count is kept: false when there is no store, or the last save failed.
bool CountKept();
// The page's tools: load a count from a file of the player's, save the count as my.dat,
// a file of the player's that was too large to take.
void Dispatch(const PageEvent& event);
}  // namespace Storage
