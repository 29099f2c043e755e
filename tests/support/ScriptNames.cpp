/*
 * Supplies fixed file and folder names in several scripts, with westernName closing the list.
 */
#include "ScriptNames.h"

namespace testsupport {

QStringList scriptNames() {
    return {QStringLiteral("Γιώργος Έγγραφα"),   QStringLiteral("Łukasz Żółć"),
            QStringLiteral("Дмитрий Документы"), QStringLiteral("文档 足球"),
            QStringLiteral("Ball ⚽ 🏆"),          westernName()};
}

QString westernName() {
    return QStringLiteral("José Müller");
}

} // namespace testsupport
