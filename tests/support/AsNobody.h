#pragma once
// Tests that need a player without root's rights (folders and files the player cannot
// write). Run as root, such a test starts this same test program again as `nobody`
// (setpriv --reuid=nobody --regid=nogroup --clear-groups) with only this test selected,
// and passes when that run passes; run as any other user, it runs its body directly.
//
//   TEST_F(Suite, Name) {
//       if (RerunAsNobody()) return;
//       ... the body, as a user without root's rights ...
//   }
#include <string>

// True when this process is root and the test was run again as nobody (the caller returns);
// the other run's failures are reported as this test's. `environment` entries
// ("NAME=value") are added to the other run's environment.
bool RerunAsNobody(const std::string& environment = {});
