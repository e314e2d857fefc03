#pragma once
// The play record's place and what this copy of the piece last knew of it.
#include <cstdint>
#include <optional>

#include "platform/RecordPlace.h"

// The record's place for this run, chosen the first time it is asked.
const RecordPlace& PlayRecordFile();

// What this copy last knew of the record on disk: whether it has read or written it at
// all, and the count it last read or wrote (none after a failed read).
extern bool PlayRecordSeen;
extern std::optional<int32_t> PlayCountOnDisk;

// Takes up a count another copy saved since this one last read or wrote the record
// (true if it did); a copy that never read the record keeps its own count.
bool CatchUpWithRecord();

// Puts the record's place and what this copy knew of it back to their state at start (for tests).
void ForgetPlayRecord();
