#pragma once
// The folder the program writes its temporary files to: the editor's list
// (Dados_Veluma.html), the sources page (Fontes_Veluma.html) and the vote-list
// printout (Veluma_Lista_*.pdf).
//
// Those files have names of their own, so they must not lie in a folder every user
// writes to, like /tmp: another user's file of that name would stop the program from
// writing, and anyone could make one first. The folder is TMPDIR where that names a
// folder others cannot write to. Otherwise (TMPDIR unset, not a folder, or shared by
// all users: writable by others) it is a folder of the user's own that the program
// makes: $XDG_RUNTIME_DIR/veluma when that runtime folder is the user's, otherwise
// veluma-<uid> in the shared folder (/tmp/veluma-<uid> when TMPDIR is unset).

#include <string>

namespace platform::folders {

struct TempFolder {
    std::string path; // ends with '/'
    bool own = false; // the program's folder for the user, made and checked by readyForWriting
};

// The temporary folder for the environment as it is now.
TempFolder tempFolder();

// Makes the folder ready for a file, just before one is written to it. A folder of
// the program's own is made when missing, with mode 0700, and is used only when it
// is a folder (not a link), belongs to the user and neither its group nor others
// have any access to it; TMPDIR is taken as it is. Empty text when the folder can
// be used; otherwise the message for the user, which names the folder and says why
// it was not used.
std::string readyForWriting(const TempFolder& temp);

} // namespace platform::folders
