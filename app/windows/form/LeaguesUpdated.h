#pragma once

#include "ReplacedLeagues.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

#include <QDateTime>
#include <QImage>

#include <string>
#include <vector>

// The updated leagues window (kind 38): the leagues the automatic download
// of followed leagues has just fetched, read once from its report file,
// by season, country and league, with the date of each on the server; a
// league whose file on the server was not that league, or whose file here
// was left as it was, says so instead, and a league whose file here held
// another league says where that one is kept.
class TFormLeaguesUpdated : public TFormMDITmpl {
public:
    static constexpr int Kind = 38;

    struct TUpdatedLeague {
        std::uint16_t firstYear = 0;
        std::uint16_t lastYear = 0;
        std::string country; // as the report writes it, not translated
        std::string league;
        QDateTime updated;
        bool invalid = false; // the server's file was not this league: nothing was updated
        // why the league's file here was left as it was
        leaguereplacement::Refusal notUpdated = leaguereplacement::Refusal::none;
        QString file;            // the file a league not updated names
        QString otherLeagueKept; // the copy of the file here, which held another league
        QImage flag;             // null without one
        bool flagTransparent = false;
    };

    explicit TFormLeaguesUpdated(const TWindowServices& services);

    // Reads the report (an INI file with sections "1", "2", ...); the window keeps its own copy.
    void SetUpdateLeaguesFileName(const QString& fileName);
    const std::vector<TUpdatedLeague>& Leagues() const { return leagues_; }

    QString Titre_Fenetre() const override;
    void PrintCanvas(TCanvas& canvas) override;

private:
    QString Translated(const std::string& country) const;
    // What the last column says of the league: its date on the server, or
    // why it was not updated.
    QString Outcome(const TUpdatedLeague& league) const;
    void Sort();

    std::vector<TUpdatedLeague> leagues_;
};

// The window kind's creator: the text parameter names the report file.
TFormMDITmpl* CreateLeaguesUpdatedWindow(const TWindowServices& services, const TParam& parameters);
