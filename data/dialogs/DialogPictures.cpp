/*
 * Loads resource bitmaps and team blazons as pixmaps for the dialogs, and looks up one picture in
 * the lists it builds by a number counted from 1. TeamPictures asks the blazon library for each
 * team's blazon through a handle that the league file sets. It returns its list only when at least
 * one team had a blazon. TeamPicture and JobPicture index those lists and answer a null picture
 * for any number out of range.
 */
#include "DialogPictures.h"

#include "CodePage.h"
#include "GestBlazons.h"
#include "ResourcePicture.h"

#include <QImage>

namespace dialogpictures {

namespace {

constexpr int noBlazonPicture = 84;
constexpr int firstJobPicture = 50;

} // namespace

QPixmap OpaqueResourceBitmap(int number) {
    return loadResourceBitmap(number);
}

QPixmap ResourceBitmap(int number) {
    return loadTransparentResourceBitmap(number);
}

std::vector<QPixmap> TeamPictures(data::TLeagueDataTemplate& league, int size,
                                  const QColor& background, bool fallback) {
    const TGestBlazons blazons;
    // Without a valid blazon library no list is made, so callers get an empty vector rather than a
    // list of fallbacks.
    if (!blazons.IsValid())
        return {};
    const int teams = league.GetNumberTeams();
    TGestBlazons::Handle handle = 0;
    if (!blazons.SetLeagueFile(league, handle))
        return {};
    // Made once and copied into each row without a blazon; it is a null pixmap when fallback is
    // off.
    const QPixmap noBlazon = fallback ? ResourceBitmap(noBlazonPicture) : QPixmap();
    std::vector<QPixmap> pictures;
    bool anyBlazon = false;
    for (int team = 1; team <= teams; ++team) {
        QImage blazon;
        bool transparent = false;
        if (blazons.GetBlazonBitmap(handle, static_cast<std::uint16_t>(team), transparent, blazon,
                                    background, size, size)) {
            anyBlazon = true;
            pictures.push_back(QPixmap::fromImage(blazon));
        } else {
            pictures.push_back(noBlazon);
        }
    }
    // When no team had a blazon the list is emptied, so TeamPicture then answers null for every
    // team.
    if (!anyBlazon)
        pictures.clear();
    return pictures;
}

QPixmap TeamPicture(const std::vector<QPixmap>& pictures, int team) {
    // Team 3 reads index 2. Team 0 gives -1 cast to a huge size, which the team >= 1 test rejects
    // before any read.
    const auto index = static_cast<std::size_t>(team - 1);
    return team >= 1 && index < pictures.size() ? pictures[index] : QPixmap();
}

std::array<QPixmap, 4> JobPictures() {
    std::array<QPixmap, 4> pictures;
    // Position p, from 0 to 3, takes resource picture firstJobPicture + p.
    for (int position = 0; position < 4; ++position)
        pictures[static_cast<std::size_t>(position)] = ResourceBitmap(firstJobPicture + position);
    return pictures;
}

QPixmap JobPicture(const std::array<QPixmap, 4>& pictures, int position) {
    if (position < 1 || position > 4)
        return {};
    return pictures[static_cast<std::size_t>(position - 1)];
}

} // namespace dialogpictures
