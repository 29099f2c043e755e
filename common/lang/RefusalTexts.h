#pragma once

// Texts of refusals that several libraries show.

// "The file %s is not a regular file but a device, a pipe, a socket or a
// folder: it is not read."
inline constexpr int notRegularFileText = 63530;

// "%s cannot be opened: its name is not in UTF-8."
inline constexpr int unopenableNameText = 63687;
// "%s cannot be opened: %s beside it, whose name is not in UTF-8, reads the
// same, and which of the two is meant cannot be told."
inline constexpr int twinNamesText = 63689;

// "The file %s is larger than %d MB, more than any file of its kind needs: it
// is not read."
inline constexpr int tooLargeFileText = 63580;

// Why a league file here was left as it was: "Not updated: the file %s on
// this computer is read-only.", "... too little free disk space for %s.",
// "... the file %s on this computer could not be replaced.", "... the disk
// is full; the file %s on this computer is unchanged."
inline constexpr int readOnlyLeagueText = 63571;
inline constexpr int noSpaceForLeagueText = 63572;
inline constexpr int leagueNotReplacedText = 63573;
inline constexpr int diskFullLeagueText = 63730;
