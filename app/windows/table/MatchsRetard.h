#pragma once

#include "PostponedGames.h"
#include "shell/factory/Param.h"
#include "windows/framework/FormMDITmpl.h"

// The postponed games window (kind 3): the games of the played matchdays
// without a score, grouped by matchday, with their dates.
class TMatchsRetard : public TFormMDITmpl {
public:
    static constexpr int Kind = 3;

    explicit TMatchsRetard(const TWindowServices& services);

    const TPostponedGames& Games() const { return games_; }
    // "7th matchday - " of an entry's group.
    QString GroupLabel(int matchday) const;

    QString Titre_Fenetre() const override;
    bool CanSaveAsText() const override { return true; }
    void PrintCanvas(TCanvas& canvas) override;
    void SaveAsText(const QString& fileName) override;
    void SaveAsHTML(const QString& fileName) override;

private:
    QString DateText(const TPostponedGames::Entry& entry) const;

    TPostponedGames games_;
};

// The window kind's creator; kind 3 takes no parameters.
TFormMDITmpl* CreatePostponedGamesWindow(const TWindowServices& services, const TParam& parameters);
