#pragma once
// The program's folders and the choice of the data folder.
//
// Every folder value ends with the separator '/'. Paths are the file system's
// own bytes (UTF-8 on Linux): they never pass through the database.
//
// Special-folder kinds and what stands for them here:
//   0 start menu, 1 its programs -> the XDG applications folder (~/.local/share/applications)
//   2 my computer (the drives)   -> the file system root "/"
//   3 desktop directory, 8 desktop -> the XDG desktop folder
//   4 documents                  -> the XDG documents folder
//   5 user's application data    -> the XDG data folder ($XDG_DATA_HOME, ~/.local/share)
//   6 favourites                 -> none (empty): the desktop has no such folder
//   7 templates                  -> the XDG templates user folder (XDG_TEMPLATES_DIR) when it exists
//   9 all users' application data -> the user's XDG data folder, since no shared
//                                    location is writable by a normal user here

#include <functional>
#include <string>

#include "platform/TempFolder.h"

namespace platform::folders {

inline constexpr const char* kProductName = "Veluma";
inline constexpr const char* kCannotSave = "Não é possivel salvar em Dados da Aplicação";

// Path of one special folder, or empty text when it cannot be resolved. The top
// bit (128) of the kind is ignored; a kind above 9 leaves `out` untouched.
void specialFolder(int kind, std::string& out);
// Appends '/' unless the value already ends with one (an empty value becomes "/").
std::string withSeparator(std::string dir);
// Creates the folder and every missing parent. True when it exists afterwards.
bool forceDirectories(const std::string& dir);
// The data-folder test: true when the folder belongs to the user, neither its group
// nor others may write to it, and a new file "x.dat" can be made in it and take one
// byte. The file is made only where nothing stands under its name (an old test file
// of the user's own is removed first) and is removed again.
bool dataFolderTest(const std::string& folder);

struct Folders {
    TempFolder temp;     // where the temporary files go
    std::string program; // folder of the running executable
    std::string appData; // <all users' application data>/Narv/<product>/
    std::string data;    // program folder when it passes the data-folder test, otherwise appData
    std::string dbPath;  // data + "veluma.db"
};

// Fills every folder value. `programFolder` is the executable's folder. The
// application-data folder is made only when it is the data folder; `notify`
// receives the message when it cannot be. The program does this once, at its
// start, and hands the values to the screens that need them.
Folders setUp(const std::string& productName, const std::string& programFolder,
              const std::function<void(const std::string&)>& notify);

} // namespace platform::folders
