/*
 * Parses the built-in outline resource once, on the first call, into a static list that every
 * later call returns; if the resource cannot be opened, the list is empty.
 */
#include "assets/Outlines.h"

#include <QFile>

namespace assets::outlines {

const std::vector<keymap::Outline>& builtIn() {
    static const std::vector<keymap::Outline> all = [] {
        QFile f(QStringLiteral(":/outlines/units.txt"));
        return f.open(QIODevice::ReadOnly) ? keymap::parseOutlines(f.readAll())
                                           : std::vector<keymap::Outline>{};
    }();
    return all;
}

} // namespace assets::outlines
