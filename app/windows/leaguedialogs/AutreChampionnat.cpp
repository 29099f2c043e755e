/*
 * Builds the other-league dialog and turns a pick in its tree into the catalogue's current entry.
 * The constructor places the tree and the OK and Cancel buttons and wires them, but leaves the
 * tree empty until PrepareTree fills it with three levels: season, country, league. Each league
 * node stores its catalogue index in its user data. A selection change enables OK only while
 * SelectedLeague finds a node two levels deep. ButtonOKClick reads that stored index back to set
 * the catalogue's current entry before closing with OK.
 */
#include "AutreChampionnat.h"

#include "binding/GestLeague.h"
#include "binding/Language.h"
#include "binding/PrmSoftware.h"
#include "binding/Resource.h"
#include "FlagCountry.h"
#include "MessageForm.h"
#include "TransparentColour.h"

#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t captionText = 28500;
constexpr std::int32_t okText = 28590;
constexpr std::int32_t cancelText = 28591;

constexpr QSize clientSize(312, 223);
constexpr QRect treePlace(8, 8, 297, 177);
constexpr QRect okPlace(34, 196, 100, 21);
constexpr QRect cancelPlace(158, 196, 100, 21);
constexpr int treeIndent = 19;
constexpr QSize imageSize(16, 16);

// Settings file of the country list and folder of the flag icons.
constexpr int countryListFile = 7;
constexpr int flagIconFolder = 19;

// The strip of nine tree pictures: the season's is the first, the league's
// the seventh.
constexpr int treeStripBitmap = 110;
constexpr int stripImages = 9;
constexpr int seasonImage = 0;
constexpr int leagueImage = 6;

constexpr int catalogueIndexRole = Qt::UserRole;

// The strip's picture at that position, stretched to the tree's picture size.
QIcon stripImage(const QImage& strip, int position) {
    // With no resource library, or a bitmap that failed to load, the strip is null, so the nodes
    // get a null icon and show no picture.
    if (strip.isNull())
        return {};
    // Each of the nine slices is the strip's width divided by nine, rounded. For example, a
    // 144-pixel strip gives slices of 16, so position 6 starts at x 96 and position 0 at x 0.
    const int slice = static_cast<int>(std::lround(strip.width() / double(stripImages)));
    QImage image = strip.copy(position * slice, 0, slice, strip.height())
                       .scaled(imageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The scaled slice's top-left pixel is taken as its background colour and made transparent.
    MakeColourTransparent(image, image.pixel(0, 0));
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

TAutreChampionnat::TAutreChampionnat(QWidget* parent, const TLanguage& language,
                                     TGestLeague& catalogue, const TPrmSoftware& settings,
                                     const CResource* resource)
    : TDlgTemplate(parent, language, clientSize), catalogue_(catalogue), settings_(settings),
      resource_(resource) {
    setObjectName(QStringLiteral("AutreChampionnat"));
    tree_ = AddControl<QTreeWidget>("TntTreeViewLeagues", treePlace);
    tree_->setIndentation(treeIndent);
    tree_->setIconSize(imageSize);
    tree_->setHeaderHidden(true);
    buttonOK_ = AddControl<QPushButton>("ButtonOK", okPlace);
    buttonOK_->setEnabled(false);
    buttonCancel_ = AddControl<QPushButton>("ButtonCancel", cancelPlace);

    setWindowTitle(Text(captionText));
    buttonOK_->setText(Text(okText));
    buttonCancel_->setText(Text(cancelText));

    // Keyboard moves in the tree count as well as clicks.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] { TntTreeViewLeaguesClick(); });
    connect(buttonOK_, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void TAutreChampionnat::PrepareTree(int first) {
    const TFlagCountry flags(settings_.GetFileName(countryListFile),
                             settings_.GetFolder(flagIconFolder));
    QImage strip;
    // Both the load's success and a non-null image are required before pixel(0, 0) is read, since
    // a null image has no pixel to read.
    if (resource_ && resource_->LoadBitmap(treeStripBitmap, strip) && !strip.isNull())
        MakeColourTransparent(strip, strip.pixel(0, 0));
    const QIcon seasonIcon = stripImage(strip, seasonImage);
    const QIcon leagueIcon = stripImage(strip, leagueImage);

    tree_->clear();
    QTreeWidgetItem* seasonNode = nullptr;
    QTreeWidgetItem* countryNode = nullptr;
    QString season;
    QString country;
    // Catalogue entries count from 1, so a first of 0 or less is raised to 1. A first beyond
    // GetLeagueCount leaves the tree empty.
    for (int i = std::max(first, 1); i <= catalogue_.GetLeagueCount(); ++i) {
        const QString entrySeason = TGestLeague::FormatSeason(
            catalogue_.GetEntryYear(i, true), catalogue_.GetEntryYear(i, false), false);
        // Grouping only compares an entry with the one before it. If a season reappears after a
        // different season, it gets a second node rather than joining the first.
        if (!seasonNode || entrySeason != season) {
            season = entrySeason;
            seasonNode = new QTreeWidgetItem(tree_, QStringList(season));
            seasonNode->setIcon(0, seasonIcon);
            // Clearing the country forces a new country node under each new season, even when the
            // country matches the last entry of the previous season.
            country.clear();
            countryNode = nullptr;
        }
        QString entryCountry;
        catalogue_.GetEntryCountry(i, true, entryCountry);
        if (!countryNode || entryCountry != country) {
            country = entryCountry;
            countryNode = new QTreeWidgetItem(seasonNode, QStringList(country));
            QImage flag;
            // The flag is looked up by the country's name at 16 by 16 pixels; a country without a
            // flag keeps a node with no icon.
            if (flags.GetFlagBitmap(country, imageSize.width(), flag, imageSize.height()))
                countryNode->setIcon(0, QIcon(QPixmap::fromImage(flag)));
        }
        std::string league;
        catalogue_.GetEntryLeagueName(i, league);
        auto* leagueNode =
            new QTreeWidgetItem(countryNode, QStringList(TLanguage::AnsiToWide(league)));
        leagueNode->setIcon(0, leagueIcon);
        // Only league nodes carry a catalogue index; SelectedLeague recognises them by their
        // depth, not by this data.
        leagueNode->setData(0, catalogueIndexRole, i);
    }
}

QTreeWidgetItem* TAutreChampionnat::SelectedLeague() const {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    QTreeWidgetItem* node = selected.first();
    // Only the first selected item counts. A league node has both a parent and a grandparent, so
    // season nodes (no parent) and country nodes (one parent) give null.
    return node->parent() && node->parent()->parent() ? node : nullptr;
}

void TAutreChampionnat::TntTreeViewLeaguesClick() {
    // The pointer converts to bool, so OK is enabled exactly when a league node is selected.
    buttonOK_->setEnabled(SelectedLeague());
}

void TAutreChampionnat::ButtonOKClick() {
    const QTreeWidgetItem* league = SelectedLeague();
    // A click while no league node is selected leaves the dialog open and the catalogue unchanged.
    if (!league)
        return;
    // The index stored by PrepareTree becomes the current entry before done answers OK.
    catalogue_.SetCurrentIndex(league->data(0, catalogueIndexRole).toInt());
    done(ModalResult::OK);
}
