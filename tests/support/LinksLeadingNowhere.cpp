/*
 * Builds links that lead nowhere: linkChain lays links back to front so each new link names the
 * one made before it, and linksLeadingNowhere puts a two-link cycle and a chain one link too long
 * in folders of their own.
 */
#include "LinksLeadingNowhere.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace testsupport {

QString linkChain(const QString& folder, const QString& name, int links, const QString& target) {
    const QDir base(folder);
    QString next = target;
    // Built from the last link back: for 3 links and name a, a-3 names target, a-2 names a-3, and
    // a names a-2, which is returned.
    for (int link = links; link >= 1; --link) {
        const QString path =
            base.filePath(link == 1 ? name : QStringLiteral("%1-%2").arg(name).arg(link));
        EXPECT_TRUE(QFile::link(next, path)) << path.toStdString();
        next = path;
    }
    return next;
}

std::vector<LinkLeadingNowhere> linksLeadingNowhere(const QString& folder, const QString& name) {
    const QDir base(folder);
    EXPECT_TRUE(base.mkpath(QStringLiteral("cycle")) && base.mkpath(QStringLiteral("chain")));
    const QString cycle = base.filePath(QStringLiteral("cycle/") + name);
    const QString other = base.filePath(QStringLiteral("cycle/other"));
    EXPECT_TRUE(QFile::link(other, cycle) && QFile::link(cycle, other));
    const QString target = base.filePath(QStringLiteral("chain/target"));
    QFile file(target);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("file") == 4);
    return {{"cycle", cycle},
            {"chain", linkChain(base.filePath(QStringLiteral("chain")), name, mostLinksFollowed + 1,
                                target)}};
}

} // namespace testsupport
