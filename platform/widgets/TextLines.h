#pragma once
// The lines a multi-line text box shows: its text broken at its own line breaks
// and wrapped at the box's width, as the box lays it out.

#include <QStringList>

class QPlainTextEdit;

namespace platform::textlines {

// Lays the box out first when it has not been shown at its size yet. An empty box
// has no lines.
QStringList displayed(QPlainTextEdit* box);

} // namespace platform::textlines
