#pragma once

class TGestBlazons;
class TLanguage;

// From now on a league's blazon file refused for its size is named to the
// user in a message box with the limit, once a file in a run; the league is
// then shown without blazons.
void ReportRefusedBlazonFiles(TGestBlazons& blazons, const TLanguage& language);
