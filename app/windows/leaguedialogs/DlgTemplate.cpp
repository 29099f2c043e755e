#include "DlgTemplate.h"

#include "binding/Language.h"
#include "MessageForm.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int fontPixels = 11;

} // namespace

TDlgTemplate::TDlgTemplate(QWidget* parent, const TLanguage& language, const QSize& clientSize)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      language_(language) {
    setFixedSize(clientSize);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(fontPixels);
    setFont(font);
    // Placed before it is shown: a dialog with a parent is then not centred
    // over that parent instead.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TDlgTemplate::reject() {
    done(ModalResult::Cancel);
}

QString TDlgTemplate::Text(std::int32_t id) const {
    return language_.GetString(id);
}
