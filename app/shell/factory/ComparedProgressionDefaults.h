#pragma once

#include "Param.h"

class TLeagueDataExpanded;
class TPrmSoftwareBase;

// The parameters a compared-progressions window (kind 18) opens with when
// its command gives fewer: P1 the favourite team (team 1 without one), moved
// on past excluded teams; P2 and P3 the next teams that are neither an
// earlier curve, the favourite nor excluded (0 when none is left); P4 and P5
// the default statistics 6 and 7. A curve whose team is 0 is not drawn.
void FillComparedProgressionDefaults(TParam& parameters, TLeagueDataExpanded& league,
                                     const TPrmSoftwareBase& settings);
