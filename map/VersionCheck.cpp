#include "map/VersionCheck.h"

#include "platform/SettingsStore.h"
#include "platform/Site.h"

namespace map::versioncheck {

QString versionCheckAddress(const std::string& counter) {
    // For counter "12" the address ends in "&chk=12", and an empty counter gives "&chk=0".
    return QString::fromLatin1(platform::site::kAddress) + QString::fromLatin1(kVersionPage) + u'?' +
           QString::fromLatin1(kVersionQuery) +
           QString::fromStdString(counter.empty() ? std::string("0") : counter);
}

std::string readVersionCounter() {
    return platform::settings::readMachineValue(QString::fromLatin1(kOrganisation),
                                                QString::fromLatin1(kApplication),
                                                QString::fromLatin1(kCounterName));
}

} // namespace map::versioncheck
