/*
 * Answers the plug-in's modal windows from a timer: every 5 ms it looks at the active modal widget
 * and, once it is visible, acts by its kind, the league-name form, an export dialog known by its
 * EditFileName edit, or a message form, logging each before pressing a button. Windows of any
 * other kind are left alone.
 */
#include "ModalAnswerer.h"

#include "LeagueName.h"

#include "AnswerByEnter.h"
#include "MessageForm.h"
#include "TestApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace plugintest {

namespace {

// The dialog must hold a QLineEdit of that object name.
QString editText(QWidget* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

} // namespace

ModalAnswerer::ModalAnswerer() {
    testsupport::ensureGuiApplication();
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // A window not yet shown is left for a later tick.
        if (!modal || !modal->isVisible())
            return;
        if (auto* form = dynamic_cast<plugin::TFormLeagueName*>(modal)) {
            log << QStringLiteral("dialog %1|%2/%3|%4|%5")
                       .arg(editText(form, "EditTitle"), editText(form, "EditYearBegin"),
                            editText(form, "EditYearEnd"), editText(form, "EditCountry"),
                            editText(form, "EditLeague"));
            // Logged before the hook runs, so the log keeps the proposed values; the hook is
            // skipped when cancelling.
            if (beforeLeagueName && !cancelDialog)
                beforeLeagueName(form);
            auto* ok = form->findChild<QPushButton*>(QStringLiteral("ButtonOK"));
            if (cancelDialog || !ok->isEnabled())
                form->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
            else
                ok->click();
        } else if (auto* file = modal->findChild<QLineEdit*>(QStringLiteral("EditFileName"))) {
            // The export dialog of the text exports.
            if (beforeExport && !cancelDialog)
                beforeExport(modal);
            auto* team = modal->findChild<QComboBox*>(QStringLiteral("ComboBoxTeamName"));
            log << QStringLiteral("dialog ") + file->text() +
                       (team ? QStringLiteral("|") + team->currentText() : QString());
            modal
                ->findChild<QPushButton*>(cancelDialog ? QStringLiteral("ButtonCancel")
                                                       : QStringLiteral("ButtonOK"))
                ->click();
        } else if (auto* box = dynamic_cast<TMessageForm*>(modal)) {
            log << box->findChild<QLabel*>(QStringLiteral("Message"))->text();
            // A box with a Button1 counts as a question; any other box gets OK.
            const bool question = box->findChild<QPushButton*>(QStringLiteral("Button1"));
            if (question && answerEnter) {
                testsupport::AnswerByEnter(*box);
            } else {
                box->done(!question   ? ModalResult::OK
                          : answerYes ? ModalResult::Yes
                                      : ModalResult::No);
            }
        }
    });
    timer_.start(5);
}

} // namespace plugintest
