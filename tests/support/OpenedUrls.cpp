/*
 * Registers this object's Open slot for the scheme while it lives, appending each address to urls.
 */
#include "OpenedUrls.h"

#include <QDesktopServices>

namespace testsupport {

OpenedUrls::OpenedUrls(const QString& scheme) : scheme_(scheme) {
    QDesktopServices::setUrlHandler(scheme_, this, "Open");
}

OpenedUrls::~OpenedUrls() {
    QDesktopServices::unsetUrlHandler(scheme_);
}

} // namespace testsupport
