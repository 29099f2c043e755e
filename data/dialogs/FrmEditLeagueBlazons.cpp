// The blazons of the league editor's team page: read from the league's
// blazon file when the editor opens, changed in the editor, and written back
// (or the file deleted when no team keeps one) at Save.
#include "FrmEditLeague.h"

#include "AtomicFile.h"
#include "DataLibrary.h"
#include "EditorFileDialogs.h"
#include "FileName.h"
#include "GestBlazons.h"
#include "GestPict.h"
#include "LangMgr.h"
#include "MessageForm.h"
#include "PictureFileLimit.h"
#include "PictureFileSave.h"
#include "ProcessTempFolder.h"
#include "RefusalTexts.h"
#include "RegularFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int blazonText = 17502;
constexpr int deleteText = 17506;
constexpr int saveAsText = 17505;
constexpr int transparentText = 17503;
constexpr int pictureTooLargeText = 17507;
constexpr int blazonPicturesFilter = 58010; // "Bitmap (*.bmp)|*.bmp|GIF (*.gif)|*.gif"
constexpr int notBlazonPictureText = 63610;
// Side in pixels of the square blazon label, and of the box that FitBlazonBitmap fits each picture
// into.
constexpr int blazonSide = 70;
// First argument of every TGestPict built in this file.
constexpr std::uint16_t pictureInterface = 1;

} // namespace

// The picture label spans grid rows 1 to 3 in column 0, with the three buttons stacked beside it.
// LoadBlazons hides the whole box through blazon_->parentWidget(), so the label must stay a direct
// child of box.
QWidget* TFormEditLeague::BuildBlazonControls(QWidget* parent) {
    auto* box = new QWidget(parent);
    blazon_ = new QLabel(box);
    blazon_->setObjectName(QStringLiteral("ImageBlazon"));
    blazon_->setFixedSize(blazonSide, blazonSide);
    // Built with text number 0, then given "..." as its caption.
    blazonOpen_ = makeButton("ButtonBlazonOpen", 0);
    blazonOpen_->setText(QStringLiteral("..."));
    blazonDelete_ = makeButton("ButtonBlazonDelete", deleteText);
    blazonSaveAs_ = makeButton("ButtonBlazonSaveAs", saveAsText);
    transparent_ = new QCheckBox(text(transparentText), box);
    transparent_->setObjectName(QStringLiteral("CheckBoxTransparent"));
    connect(blazonOpen_, &QPushButton::clicked, this, &TFormEditLeague::BlazonOpenClick);
    connect(blazonDelete_, &QPushButton::clicked, this, &TFormEditLeague::BlazonDeleteClick);
    connect(blazonSaveAs_, &QPushButton::clicked, this, &TFormEditLeague::BlazonSaveAsClick);
    connect(transparent_, &QCheckBox::clicked, this, &TFormEditLeague::TransparentClick);
    auto* layout = new QGridLayout(box);
    layout->addWidget(new QLabel(text(blazonText), box), 0, 0);
    layout->addWidget(blazon_, 1, 0, 3, 1);
    layout->addWidget(blazonOpen_, 1, 1);
    layout->addWidget(blazonDelete_, 2, 1);
    layout->addWidget(blazonSaveAs_, 3, 1);
    layout->addWidget(transparent_, 4, 0, 1, 2);
    return box;
}

// Sizes the per-team vectors, then asks the blazon library for each team's picture as a file,
// loads it and deletes that file. Teams with no blazon, and every team when the league file can't
// be set, keep a null image and no transparency. ShowBlazon and StoreBlazon index these vectors,
// so this must run first.
void TFormEditLeague::LoadBlazons() {
    // Opening a picture needs the picture-format library; ShowBlazon also makes Save As depend on
    // this flag.
    pictureLibraryUsable_ = TGestPict(pictureInterface, 1, 0).IsValid();
    blazonOpen_->setEnabled(pictureLibraryUsable_);
    const TGestBlazons blazons;
    blazonsUsable_ = blazons.IsValid();
    blazon_->parentWidget()->setVisible(blazonsUsable_);
    if (!blazonsUsable_)
        return;
    const int teams = work()->GetNumberTeams();
    // Team numbers start at 1 but the vectors start at 0: team 3 lives at index 2.
    teamBlazons_.assign(static_cast<std::size_t>(teams), QImage());
    blazonTransparent_.assign(static_cast<std::size_t>(teams), false);
    TGestBlazons::Handle handle = 0;
    if (!blazons.SetLeagueFile(*work(), handle))
        return;
    for (int team = 1; team <= teams; ++team) {
        bool transparent = false;
        std::string file;
        if (!blazons.GetBlazon(handle, static_cast<std::uint16_t>(team), transparent, file))
            continue;
        const QString path = platform::fromFileName(file);
        teamBlazons_[static_cast<std::size_t>(team - 1)].load(path);
        blazonTransparent_[static_cast<std::size_t>(team - 1)] = transparent;
        // The file from GetBlazon is only needed until the image is loaded, so no file is left
        // behind for any team.
        QFile::remove(path);
    }
}

// item is a 0-based team index; an index out of range, or an unusable blazon library, leaves every
// control as it was. A null picture hides the label and disables Delete, Save As and the
// transparency box.
void TFormEditLeague::ShowBlazon(int item) {
    if (!blazonsUsable_ || item < 0 || item >= static_cast<int>(teamBlazons_.size()))
        return;
    const QImage& picture = teamBlazons_[static_cast<std::size_t>(item)];
    const bool shown = !picture.isNull();
    blazon_->setVisible(shown);
    blazonDelete_->setEnabled(shown);
    blazonSaveAs_->setEnabled(shown && pictureLibraryUsable_);
    transparent_->setEnabled(shown);
    // Unchecked whenever the team has no picture, whatever its stored flag.
    transparent_->setChecked(shown && blazonTransparent_[static_cast<std::size_t>(item)]);
    // blazonWork_ is what Save As writes and what StoreBlazon copies back to the team.
    blazonWork_ = picture;
    QImage fitted;
    // The checkbox has just been set, so the fitted preview uses the team's own flag against the
    // button colour; if fitting fails, the label is cleared but stays visible.
    if (shown &&
        TGestBlazons::FitBlazonBitmap(picture, fitted, blazonSide, blazonSide,
                                      palette().color(QPalette::Button), transparent_->isChecked()))
        blazon_->setPixmap(QPixmap::fromImage(fitted));
    else
        blazon_->clear();
}

// A hidden label, after Delete or for a team without a picture, stores a null image, which
// StoreBlazons treats as no blazon.
void TFormEditLeague::StoreBlazon(int item) {
    if (!blazonsUsable_ || item < 0 || item >= static_cast<int>(teamBlazons_.size()))
        return;
    teamBlazons_[static_cast<std::size_t>(item)] = blazon_->isHidden() ? QImage() : blazonWork_;
    blazonTransparent_[static_cast<std::size_t>(item)] = transparent_->isChecked();
}

// A bitmap or GIF picture becomes the team's blazon; any other file is
// refused, naming it, and the team keeps the blazon it had.
void TFormEditLeague::BlazonOpenClick() {
    // A negative index means no team is selected.
    if (currentTeamItem_ < 0)
        return;
    const QString chosen =
        editorfiledialogs::AskOpenFile(this, langMgr(), text(blazonPicturesFilter));
    if (chosen.isEmpty())
        return;
    const picture::PictureFileRefusal refusal = picture::pictureFileRefusal(chosen);
    if (refusal != picture::PictureFileRefusal::None) {
        ShowMessageForm(langMgr(),
                        picture::pictureFileRefusalMessage(
                            refusal, chosen, text(notRegularFileText), text(pictureTooLargeText)),
                        mtError, MessageButton::OK, 0);
        return;
    }
    const TGestBlazons blazons;
    std::string file = platform::toFileName(chosen);
    // Read no further than any blazon needs, whatever the file became meanwhile.
    const std::optional<QByteArray> bytes =
        blazons.GetBitmapFileName(file)
            ? platform::readRegularFile(platform::fromFileName(file), picture::pictureFileLimit)
            : std::nullopt;
    QImage picture;
    // Fails when the library gives no bitmap name, when the file is no longer a regular file or
    // exceeds pictureFileLimit, or when Qt cannot decode it.
    const bool read = bytes && picture.loadFromData(*bytes);
    if (platform::fromFileName(file) != chosen)
        QFile::remove(platform::fromFileName(file));
    if (!read) {
        ShowMessageForm(langMgr(),
                        text(notBlazonPictureText)
                            .replace(QLatin1String("%s"), QDir::toNativeSeparators(chosen)),
                        mtError, MessageButton::OK, 0);
        return;
    }
    // Only the picture changes; the team's transparency flag stays as it was.
    teamBlazons_[static_cast<std::size_t>(currentTeamItem_)] = picture;
    blazonsChanged_ = true;
    MarkModified();
    // Refreshes the controls and blazonWork_, so a later StoreBlazon keeps the new picture.
    ShowBlazon(currentTeamItem_);
}

// Only the widgets change here; the team's slot is emptied when StoreBlazon sees the hidden label.
void TFormEditLeague::BlazonDeleteClick() {
    blazon_->clear();
    blazon_->hide();
    transparent_->setChecked(false);
    transparent_->setEnabled(false);
    blazonDelete_->setEnabled(false);
    blazonSaveAs_->setEnabled(false);
    blazonsChanged_ = true;
    MarkModified();
}

// Ignored while change tracking is off. The stored flag is flipped instead of being read from the
// checkbox, and ShowTeam then redraws the team.
void TFormEditLeague::TransparentClick() {
    if (!changesTracked_ || currentTeamItem_ < 0)
        return;
    const auto item = static_cast<std::size_t>(currentTeamItem_);
    blazonTransparent_[item] = !blazonTransparent_[item];
    blazonsChanged_ = true;
    ShowTeam(currentTeamItem_);
    MarkModified();
}

// The blazon shown, in one of the picture-format library's formats: a
// bitmap is written as it is, any other format converted from a temporary
// bitmap. The file's extension is added when the chosen name lacks it.
void TFormEditLeague::BlazonSaveAsClick() {
    // A team without a picture has nothing to save.
    if (blazonWork_.isNull())
        return;
    const TGestPict pictures(pictureInterface, 1, 0);
    if (!pictures.IsValid())
        return;
    // Start comes before any format query, and every path past IsValid reaches Stop at the end.
    pictures.Start(TDataLibrary::instance().hostWindow());
    pictures.SetLanguage(langMgr().GetLanguageFileName());
    QStringList formats;
    // Formats are numbered from 1, and each name is a filter pair. Joined with '|', they make one
    // filter string, and chosen comes back as the 1-based number of the filter picked.
    for (std::uint16_t format = 1; format <= pictures.GetFormatNumber(); ++format)
        formats << langMgr().LibraryTextToWide(pictures.GetFormatName(format));
    int chosen = 0;
    QString file = editorfiledialogs::AskSaveFile(this, langMgr(), formats.join(QLatin1Char('|')),
                                                  teamName_->text(), chosen);
    // A cancelled dialog or an index out of range writes nothing, though Stop still runs.
    if (!file.isEmpty() && chosen >= 1 && chosen <= formats.size()) {
        // "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg" gives "jpg".
        const QString extension =
            formats[chosen - 1].section(QLatin1String("|*."), 1).section(QLatin1Char(';'), 0, 0);
        // The test ignores case: with jpg, "Lions.JPG" stays as it is and "Lions" becomes
        // "Lions.jpg".
        if (!file.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            file += QLatin1Char('.') + extension;
        if (!SaveBlazonPicture(pictures, file, extension, chosen))
            editorfiledialogs::ShowNotWritten(langMgr(), file);
    }
    pictures.Stop();
}

// A bitmap is encoded by Qt into memory and written atomically. Other formats go through
// SavePictureFile with a section string naming the format, so format 3 gives "[Format]Index=3". A
// false result makes the caller report the file as not written.
bool TFormEditLeague::SaveBlazonPicture(const TGestPict& pictures, const QString& file,
                                        const QString& extension, int format) const {
    if (extension.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
        QByteArray bitmap;
        QBuffer buffer(&bitmap);
        return blazonWork_.save(&buffer, "BMP") && platform::saveFileAtomically(file, bitmap);
    }
    return SavePictureFile(pictures, blazonWork_, file,
                           QStringLiteral("[Format]Index=%1").arg(format).toStdString());
}

// Runs at Save, and only when a blazon changed. If no team keeps a picture, the league's blazon
// file is deleted. Otherwise each team is set or removed in turn, and then the file is written
// once.
void TFormEditLeague::StoreBlazons() {
    if (!blazonsUsable_ || !blazonsChanged_)
        return;
    const TGestBlazons blazons;
    TGestBlazons::Handle handle = 0;
    if (!blazons.SetLeagueFile(*work(), handle))
        return;
    const bool any = std::any_of(teamBlazons_.begin(), teamBlazons_.end(),
                                 [](const QImage& picture) { return !picture.isNull(); });
    if (!any) {
        QFile::remove(platform::fromFileName(blazons.GetFileName(handle)));
    } else {
        for (std::size_t team = 0; team < teamBlazons_.size(); ++team) {
            // The library numbers teams from 1, so index 0 is team 1.
            const auto number = static_cast<std::uint16_t>(team + 1);
            if (teamBlazons_[team].isNull()) {
                blazons.RemoveBlazon(handle, number);
                continue;
            }
            // Each picture reaches the library as a temporary bitmap file, removed once SetBlazon
            // has taken it.
            const QString file = platform::processTempFileName(QStringLiteral("bmp"));
            teamBlazons_[team].save(file, "BMP");
            blazons.SetBlazon(handle, number, platform::toFileName(file), blazonTransparent_[team]);
            QFile::remove(file);
        }
        if (!blazons.SaveFile(handle))
            editorfiledialogs::ShowNotWritten(langMgr(),
                                              platform::fromFileName(blazons.GetFileName(handle)));
    }
    blazonsChanged_ = false;
}
