#include "platform/SettingsStore.h"

#include <QSettings>
#include <QVariant>

namespace platform::settings {

std::string readMachineValue(const QString& organisation, const QString& application, const QString& name) {
    // NativeFormat is the registry on Windows and an INI-style .conf file elsewhere.
    // Nothing is set, so the object has nothing to write back when it goes.
    QSettings store(QSettings::NativeFormat, QSettings::SystemScope, organisation, application);
    store.setFallbacksEnabled(false); // this key only, not an organisation-wide file
    return store.value(name).toString().toStdString();
}

} // namespace platform::settings
