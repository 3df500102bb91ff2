#pragma once
// Hands addresses and files to the desktop: web pages open in the user's browser,
// local files with their default program.

#include <QList>
#include <QUrl>

#include "platform/StandIn.h"

namespace platform::shell {

// Opens `url` with the desktop's handler. Whether that succeeded is not examined.
void open(const QUrl& url);

// While one exists, open() records the addresses here instead of opening them,
// so tests never start a browser.
class Interceptor : public StandIn<Interceptor> {
public:
    const QList<QUrl>& urls() const { return m_urls; }

private:
    friend void open(const QUrl& url);
    QList<QUrl> m_urls;
};

} // namespace platform::shell
