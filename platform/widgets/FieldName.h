#pragma once
// Labels that show one value (a name, a sum) under a title of their own: to a
// screen reader such a label says what it shows, "Governador: Fulano", where by
// itself it would say only "Fulano".

#include <QString>

class QLabel;

namespace platform::access {

// From now on `label` tells a screen reader "<field>: <its text>", or only
// "<field>" while it shows nothing, and describes itself by its tip as plain
// text. Call it before the label is first shown.
void nameField(QLabel* label, const QString& field);

} // namespace platform::access
