/*
 * Builds a yes/no dialog over a read-only text viewer that holds the given paragraphs. Yes accepts
 * and No rejects, so the caller reads the answer from the dialog's result.
 */
#include "FormMessageRichEdit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int32_t captionText = 78;
constexpr int32_t yesText = 60;
constexpr int32_t noText = 61;

} // namespace

TFormMessageRichEdit::TFormMessageRichEdit(QWidget* owner, const TLangMgr& langMgr,
                                           const QStringList& paragraphs)
    : TDlgForm(owner, langMgr, "TFormMessageRichEdit") {
    setWindowTitle(text(captionText));
    auto* viewer = new QTextEdit(this);
    viewer->setObjectName(QStringLiteral("RichEditViewer1"));
    viewer->setReadOnly(true);
    // Rich text is refused, so the viewer holds only the plain text set below.
    viewer->setAcceptRichText(false);
    // Each line of a plain text is one paragraph of the document.
    viewer->setPlainText(paragraphs.join('\n'));

    QPushButton* yes = makeButton("ButtonYes", yesText);
    QPushButton* no = makeButton("ButtonNo", noText);
    // Yes is the default button, so Enter answers yes.
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(viewer);
    layout->addLayout(buttons);
}
