/*
 * Loads each team's blazon for the current league into one of two tables, full-size or icon-sized,
 * and answers lookups by team number. Both tables are indexed by team number from 1, so entry 0
 * stays a null image, as does the entry of any team without a picture, and lookups give null for
 * both. The transparency flags are shared by the two tables and are reset on every load, so the
 * last load decides them. Bitmaps for drawing or export are made on demand from the full-size
 * table.
 */
#include "FenetreMDI.h"

#include "binding/LeagueBlazons.h"
#include "TransparentColour.h"
#include "utilities/PictureFit.h"
#include "windows/table/LeagueDataExpanded.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void TFenetreMDI::LoadTeamBlazons(bool small) {
    std::vector<QImage>& table = small ? smallBlazons_ : blazons_;
    table.clear();
    // Sized TeamCount + 1 so a team number indexes it directly; a team past TeamCount gets no flag
    // and no picture, because the loop stops at this size.
    blazonTransparent_.assign(TeamCount + 1u, false);
    TLeagueDataExpanded* league = League();
    // With no blazon service or no league the table stays empty, and HasBlazons reports false.
    if (!services_.blazons || !league)
        return;
    std::string leagueFile;
    league->GetDataFileName(leagueFile);
    const std::vector<TTeamBlazon> loaded =
        LoadLeagueBlazons(*services_.blazons, *league, leagueFile);
    if (loaded.empty())
        return;
    // Icon-sized blazons fit the system's small icons, less two pixels.
    const int iconSide = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize) - 2;
    // The table takes the loader's size so that entry team holds that team's blazon.
    table.resize(loaded.size());
    for (std::size_t team = 1; team < loaded.size() && team < blazonTransparent_.size(); ++team) {
        const TTeamBlazon& blazon = loaded[team];
        blazonTransparent_[team] = blazon.transparent;
        if (blazon.picture.isNull())
            continue;
        if (!small) {
            table[team] = blazon.picture;
            continue;
        }
        QImage picture = blazon.picture.convertToFormat(QImage::Format_ARGB32);
        if (blazon.transparent)
            MakeColourTransparent(picture, picture.pixel(0, 0));
        // With a 16-pixel small icon size, each blazon is fitted into a 14 by 14 square on white.
        FitGraphicIntoBitmap(picture, table[team], true, Qt::white, iconSide, iconSide);
    }
}

bool TFenetreMDI::HasBlazons(bool small) const {
    return !(small ? smallBlazons_ : blazons_).empty();
}

const QImage* TFenetreMDI::TeamBlazon(int team, bool small) const {
    const std::vector<QImage>& table = small ? smallBlazons_ : blazons_;
    if (team < 1 || static_cast<std::size_t>(team) >= table.size() ||
        table[static_cast<std::size_t>(team)].isNull())
        return nullptr;
    // The pointer is into the table, so it is valid only until the next LoadTeamBlazons clears it.
    return &table[static_cast<std::size_t>(team)];
}

bool TFenetreMDI::TeamBlazonTransparent(int team) const {
    return team >= 1 && static_cast<std::size_t>(team) < blazonTransparent_.size() &&
           blazonTransparent_[static_cast<std::size_t>(team)];
}

bool TFenetreMDI::TeamBlazonBitmap(int team, const QColor& background, QImage& bitmap, int width,
                                   int height) const {
    const QImage* blazon = TeamBlazon(team, false);
    if (!blazon)
        return false;
    QImage picture = blazon->convertToFormat(QImage::Format_ARGB32);
    if (TeamBlazonTransparent(team))
        MakeColourTransparent(picture, picture.pixel(0, 0));
    // Fitted at the print scale, so the same call serves screen and printer sizes.
    FitGraphicIntoBitmap(picture, bitmap, true, background, width, height, PrintScale());
    return true;
}
