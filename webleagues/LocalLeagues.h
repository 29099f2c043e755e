#pragma once

#include "LeagueInfo.h"

#include <optional>

class QProgressBar;
class QWidget;
class TProgressStep;

// The leagues of the data folder, as the data library lists them (it is not
// asked to scan the folder again). Builds `list` once: an existing list is
// kept. False, with no list, when the data library or one of its exports is
// missing, or on cancel. Panel and progress bar may be null.
bool ScanLocalLeagues(std::optional<TLeagueInfoList>& list, QWidget* panel,
                      QProgressBar* progressBar, const TProgressStep& step);

// The number of league files the data library knows; 0 without it.
int GetLeagueFileCount();
