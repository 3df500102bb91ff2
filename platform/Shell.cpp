#include "platform/Shell.h"

#include <QDesktopServices>

namespace platform::shell {

namespace {
Interceptor* g_interceptor = nullptr;
}

Interceptor::Interceptor() : m_previous(g_interceptor) {
    g_interceptor = this;
}

Interceptor::~Interceptor() {
    g_interceptor = m_previous;
}

void open(const QUrl& url) {
    if (g_interceptor) {
        g_interceptor->m_urls.append(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

} // namespace platform::shell
