/*
 * Helpers that work the editor's controls as a user would, finding each one by object name through
 * the fixture's control helper. They select list rows or page-tree items and send the signal the
 * editor listens for, end a drag by calling the target list's DropFrom slot, trigger popup menu
 * actions by caption, and type text one character at a time. Failures are reported through gtest.
 * An ASSERT in a void helper returns only from that helper, so the calling test keeps running.
 */
#include "EditorDriving.h"

#include "ExportFixture.h"

#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace datadialogstest {

// The text of the minute item of a stored minute.
QString MinuteText(int minute) {
    // Above 100 counts as first-half added time and above 90 as second-half added time: 102 gives
    // "45 (+2)", 93 gives "90 (+3)", and 90 stays "90".
    if (minute > 100)
        return QStringLiteral("45 (+%1)").arg(minute - 100);
    if (minute > 90)
        return QStringLiteral("90 (+%1)").arg(minute - 90);
    return QString::number(minute);
}

void Choose(QWidget* editor, const char* list, const QString& text, int nth) {
    auto* box = control<QListWidget>(editor, list);
    const auto found = box->findItems(text, Qt::MatchExactly);
    ASSERT_GT(found.size(), nth) << list << " has no " << text.toStdString() << " " << nth;
    box->setCurrentItem(found[nth]);
    // setCurrentItem does not emit itemClicked, and the editor reacts to the click, so the signal
    // is emitted by hand.
    emit box->itemClicked(found[nth]);
}

void ChooseRow(QWidget* editor, const char* list, int row) {
    auto* box = control<QListWidget>(editor, list);
    box->setCurrentRow(row);
    emit box->itemClicked(box->item(row));
}

void ShowPage(QWidget* editor, const QString& page) {
    auto* tree = control<QTreeWidget>(editor, "TreeViewPage");
    const auto found = tree->findItems(page, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << page.toStdString();
    tree->setCurrentItem(found.first());
}

bool Drag(QWidget* editor, const char* from, const char* to, const QString& name, int nth) {
    auto* source = control<QListWidget>(editor, from);
    const auto found = source->findItems(name, Qt::MatchExactly);
    // A function returning bool cannot use ASSERT, so the check is an EXPECT, and the early return
    // below keeps found[nth] in range.
    EXPECT_GT(found.size(), nth) << from << " has no " << name.toStdString() << " " << nth;
    if (found.size() <= nth)
        return false;
    source->setCurrentItem(found[nth]);
    bool dropped = false;
    // DropFrom is looked up by name through the meta-object system. If the target list has no
    // invokable DropFrom(QListWidget*) returning bool, invokeMethod fails and dropped stays false.
    EXPECT_TRUE(QMetaObject::invokeMethod(control<QListWidget>(editor, to), "DropFrom",
                                          Q_RETURN_ARG(bool, dropped),
                                          Q_ARG(QListWidget*, source)));
    return dropped;
}

void Popup(QWidget* editor, const char* menu, const QString& caption) {
    for (QAction* item : control<QMenu>(editor, menu)->actions()) {
        // Only the first action with exactly this caption is triggered.
        if (item->text() == caption) {
            item->trigger();
            return;
        }
    }
    ADD_FAILURE() << menu << " has no " << caption.toStdString();
}

void TypeKeys(QWidget* widget, const QString& keys) {
    // Each character is sent as text with Qt::Key_unknown, so the widget receives typed characters
    // rather than key codes.
    for (const QChar key : keys)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, key, Qt::NoModifier);
}

} // namespace datadialogstest
