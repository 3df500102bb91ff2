/*
 * Collects what the map screen finds at start into a Found, then turns that into messages. open
 * runs the first-run copy, checks that the file exists, opens it and asks storage whether it can
 * be used. Every exception becomes a reason string, so open never throws. messages only reads
 * Found.
 */
#include "map/DatabaseAtStart.h"

#include <QString>
#include <filesystem>
#include <system_error>

#include "platform/FirstRun.h"
#include "storage/Check.h"

namespace map::startdb {

Found open(const platform::folders::Folders& folders) {
    Found f;
    try {
        f.provideError = platform::firstrun::provideDatabase(folders);
    } catch (const std::exception& e) {
        f.provideError = e.what();
    }
    std::error_code ec;
    // The error_code form of exists does not throw; on an error it reports false, which counts as
    // no file.
    f.present = std::filesystem::exists(std::filesystem::path(folders.dbPath), ec);
    if (!f.present) return f;
    // A file that is not a sound database of the program (cut short, another
    // program's, without its tables) means partial mode.
    try {
        f.db = std::make_unique<storage::Database>(folders.dbPath);
        f.problem = storage::unusableReason(*f.db);
    } catch (const std::exception& e) {
        f.problem = e.what();
    }
    // A file that fails the check is closed at once, so db is non-null only when problem is empty.
    if (!f.problem.empty())
        f.db.reset();
    else
        f.readOnly = f.db->readOnly();
    return f;
}

std::vector<Message> messages(const Found& found) {
    std::vector<Message> told;
    if (!found.provideError.empty()) told.push_back({Message::Kind::Error, found.provideError});
    if (!found.present)
        told.push_back({Message::Kind::Information, kMissingDb});
    else if (!found.problem.empty())
        told.push_back(
            {Message::Kind::Error,
             QString::fromUtf8(kUnusableDb).arg(QString::fromUtf8(found.problem.c_str())).toStdString()});
    else if (found.readOnly)
        told.push_back({Message::Kind::Warning, kReadOnlyDb});
    return told;
}

} // namespace map::startdb
