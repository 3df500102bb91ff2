/*
 * Opens addresses through the desktop unless an Interceptor exists, which then only records them.
 */
#include "platform/Shell.h"

#include <QDesktopServices>

namespace platform::shell {

void open(const QUrl& url) {
    if (Interceptor* interceptor = Interceptor::newest()) {
        interceptor->m_urls.append(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace platform::shell
