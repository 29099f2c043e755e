#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace testsupport {

// Keeps the addresses handed to the desktop for one scheme, in place of
// the browser or mail program, while it lives.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    explicit OpenedUrls(const QString& scheme);
    ~OpenedUrls() override;
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.append(url); }

private:
    QString scheme_;
};

} // namespace testsupport
