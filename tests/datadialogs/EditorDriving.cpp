#include "EditorDriving.h"

#include "ExportFixture.h"

#include <QListWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace datadialogstest {

// The text of the minute item of a stored minute.
QString MinuteText(int minute) {
    if (minute > 100)
        return QStringLiteral("45 (+%1)").arg(minute - 100);
    if (minute > 90)
        return QStringLiteral("90 (+%1)").arg(minute - 90);
    return QString::number(minute);
}

// Chooses the item of that text as a click does.
void Choose(QWidget* editor, const char* list, const QString& text) {
    auto* box = control<QListWidget>(editor, list);
    const auto found = box->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << list << " has no " << text.toStdString();
    box->setCurrentItem(found.first());
    emit box->itemClicked(found.first());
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

// Drops the player of that name from one list on the other, as the end of a
// drag does; false when the target refuses him.
bool Drag(QWidget* editor, const char* from, const char* to, const QString& name) {
    auto* source = control<QListWidget>(editor, from);
    const auto found = source->findItems(name, Qt::MatchExactly);
    EXPECT_FALSE(found.isEmpty()) << from << " has no " << name.toStdString();
    if (found.isEmpty())
        return false;
    source->setCurrentItem(found.first());
    bool dropped = false;
    EXPECT_TRUE(QMetaObject::invokeMethod(control<QListWidget>(editor, to), "DropFrom",
                                          Q_RETURN_ARG(bool, dropped),
                                          Q_ARG(QListWidget*, source)));
    return dropped;
}

void TypeKeys(QWidget* widget, const QString& keys) {
    for (const QChar key : keys)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, key, Qt::NoModifier);
}

} // namespace datadialogstest
