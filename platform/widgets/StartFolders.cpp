/*
 * Runs the folder set-up at start, showing each message it reports in a box with no parent window.
 */
#include "platform/widgets/StartFolders.h"

#include "platform/widgets/MessageBox.h"

namespace platform::folders {

Folders setUpAtStart(const std::string& programFolder) {
    return setUp(kProductName, programFolder, [](const std::string& message) {
        platform::msgbox::inform(nullptr, QString::fromUtf8(message.c_str()));
    });
}

} // namespace platform::folders
