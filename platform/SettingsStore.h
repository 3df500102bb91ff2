#pragma once
// The machine-wide settings store, read only. On Windows it is the registry under
// HKEY_LOCAL_MACHINE\Software\<organisation>\<application>; elsewhere the system
// configuration file <organisation>/<application>.conf in the XDG system folder
// (/etc/xdg/narv/veluma.conf for the program's own values).

#include <QString>
#include <string>

namespace platform::settings {

// The value `name` as text, or empty text when the store, the key or the value is
// missing. Never creates or writes anything.
std::string readMachineValue(const QString& organisation, const QString& application, const QString& name);

} // namespace platform::settings
