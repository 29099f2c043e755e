/*
 * Builds a dialog's header from three labels at fixed pixel spots and turns two of them into
 * links. The constructor creates the labels as children of the dialog, then installs this object
 * as event filter on the logo and credit labels. On a mouse release over either one, eventFilter
 * opens the description's web page or a mail to its address. The object holds only a reference to
 * the description, so the description must outlive it, and the dialog owns the object through
 * QObject parenting.
 */
#include "ForeignProgramHeader.h"

#include "CodePage.h"
#include "OwnResource.h"
#include "PluginDescription.h"

#include "TransparentColour.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QUrl>

namespace plugin {

namespace {

constexpr int labelLeft = 52;

// The bitmap drawn transparent: its bottom-left colour is the key.
QPixmap transparentLogo(QImage bitmap) {
    // A null image is passed on unchanged; the non-null check guards reading the bottom-left pixel
    // at row height-1.
    if (!bitmap.isNull())
        MakeColourTransparent(bitmap, bitmap.pixel(0, bitmap.height() - 1));
    return QPixmap::fromImage(bitmap);
}

QLabel* label(QWidget* parent, const char* name, const QRect& place) {
    auto* created = new QLabel(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(place);
    return created;
}

} // namespace

TForeignProgramHeader::TForeignProgramHeader(QWidget* dialog, const TPluginDescription& description,
                                             int labelWidth)
    : QObject(dialog), description_(description) {
    imageLogo_ = label(dialog, "ImageLogo", QRect(8, 6, 32, 32));
    imageLogo_->setPixmap(transparentLogo(OwnBitmap("MENU")));
    auto* application = label(dialog, "LabelApplication", QRect(labelLeft, 4, labelWidth, 13));
    application->setAlignment(Qt::AlignCenter);
    QFont bold = application->font();
    bold.setBold(true);
    application->setFont(bold);
    application->setText(platform::fromAnsi(description.name));
    labelCopyright_ = label(dialog, "LabelCopyright", QRect(labelLeft, 24, labelWidth, 13));
    labelCopyright_->setAlignment(Qt::AlignCenter);
    labelCopyright_->setText(platform::fromAnsi(description.credit));
    const QCursor hand = OwnCursor("POINTEE", Qt::PointingHandCursor);
    // Only these two labels get the hand cursor and the filter; the application name is not a
    // link.
    for (QLabel* link : {imageLogo_, labelCopyright_}) {
        link->setCursor(hand);
        link->installEventFilter(this);
    }
}

bool TForeignProgramHeader::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == imageLogo_)
            QDesktopServices::openUrl(QUrl(QString::fromLatin1(description_.webPage)));
        else if (watched == labelCopyright_)
            QDesktopServices::openUrl(
                QUrl(QStringLiteral("mailto:") + QString::fromLatin1(description_.eMail)));
    }
    // The event is passed on rather than consumed, so the labels still receive the release.
    return QObject::eventFilter(watched, event);
}

} // namespace plugin
