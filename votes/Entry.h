#pragma once
// The texts of one vote-list entry as the edit panel gives and takes them, the
// list-file name rule and the years offered for an entry.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace votes::entry {

// Columns of an entry, in grid and record order.
enum Column { Ano = 0, Cargo, Venceu, Nome, Partido, Texto };

inline constexpr std::size_t kTextLimit = 500; // characters as stored, line breaks count two

// The free text as stored: Windows-1252, every line break (LF, CR or CR LF) as
// CR LF, cut to its first kTextLimit characters without splitting a line break.
std::string textFromBox(const QString& boxText);
// How many characters the text box text takes when stored (a line break takes two).
std::size_t storedLength(const QString& boxText);
// An edit of the text box kept within kTextLimit stored characters: `after` is the
// box's text once the user typed or pasted into `before`; what was inserted is cut
// to what still fits, the rest of the text kept. `cursor` gets the place right
// after what was kept of the insertion. `after` itself when it fits.
QString limitedEdit(const QString& before, const QString& after, int& cursor);
// The stored text for the text box: CR LF (and a lone CR or LF) as one line break.
QString textToBox(std::string_view stored);

// The name of a new list file: ".txt" is appended unless the name holds it
// somewhere already (case counts).
QString withListExtension(const QString& name);

// Years offered for an entry: `current` down to 1982, then with the database the
// four following years, ascending.
std::vector<std::string> years(int current, bool withDatabase);

} // namespace votes::entry
