#pragma once
// Which typed characters the database keeps. The program holds text as
// Windows-1252 and stores it as UTF-8 one byte a character, read as U+0000 to
// U+00FF: only those come back as typed, and not the control range U+0080 to
// U+009F (where Windows-1252 keeps "€" and its other extras).

#include <QString>

namespace editor {

// The first character of `text` the database cannot keep, as text (a
// character beyond U+FFFF whole); empty when it keeps them all.
QString firstUnstorable(const QString& text);

} // namespace editor
