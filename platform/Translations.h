#pragma once
// The toolkit's own texts (the buttons of message boxes, the file dialogs) in
// Brazilian Portuguese, like the rest of the program.

#include <QString>

class QCoreApplication;

namespace platform::translations {

// Loads the toolkit's Brazilian Portuguese catalogue into `app`, whatever the
// user's locale: the program speaks Portuguese only. False where the catalogue
// is not installed; the toolkit's English texts then stand and nothing else
// changes.
bool loadToolkitPortuguese(QCoreApplication& app);
// The same from the catalogues in `folder` (the toolkit's own folder above).
bool loadToolkitPortuguese(QCoreApplication& app, const QString& folder);

} // namespace platform::translations
