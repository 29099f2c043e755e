#pragma once

namespace testsupport {

// Kills the process, as a crash would, just before its n-th replacement of a
// file by a rename from now on (1 = the next one). Renames to the hidden
// names of temporaries (".brz...") are not counted. Meant for a child
// process: a death test or a fork.
void dieBeforeReplacement(int n);

// The same just before its n-th naming of a file from now on, by a rename or
// a link, temporaries included: every point where a save makes a file appear
// under a name.
void dieBeforeNaming(int n);

} // namespace testsupport
