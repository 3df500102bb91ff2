/*
 * Finds the toolkit's Brazilian Portuguese catalogue, in the toolkit's translations folder unless
 * one is given, and installs it into the application.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::translations {

bool loadToolkitPortuguese(QCoreApplication& app) {
    return loadToolkitPortuguese(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool loadToolkitPortuguese(QCoreApplication& app, const QString& folder) {
    auto* toolkit = new QTranslator(&app);
    if (!toolkit->load(QStringLiteral("qtbase_pt_BR"), folder)) {
        // A catalogue that failed to load is deleted at once.
        delete toolkit;
        return false;
    }
    return QCoreApplication::installTranslator(toolkit);
}

} // namespace platform::translations
