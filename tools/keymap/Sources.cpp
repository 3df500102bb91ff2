/*
 * Loads every boundary a build needs from one folder. Units 1..27 come from
 * states/br_<sigla>.json, named by each key point's sigla, and the Marajó pieces come from the
 * municipality file. Any unreadable or incomplete file throws std::runtime_error from the GeoJSON
 * reader.
 */
#include "Sources.h"

#include <QDir>

#include "GeoJson.h"
#include "KeyUnits.h"

namespace tools::keymap {
namespace {

// The municipalities that make up the Marajó archipelago.
const QStringList kMarajoMunicipalities{QStringLiteral("Afuá"),
                                        QStringLiteral("Anajás"),
                                        QStringLiteral("Breves"),
                                        QStringLiteral("Cachoeira do Arari"),
                                        QStringLiteral("Chaves"),
                                        QStringLiteral("Curralinho"),
                                        QStringLiteral("Muaná"),
                                        QStringLiteral("Ponta de Pedras"),
                                        QStringLiteral("Salvaterra"),
                                        QStringLiteral("Santa Cruz do Arari"),
                                        QStringLiteral("São Sebastião da Boa Vista"),
                                        QStringLiteral("Soure")};

} // namespace

Sources readSources(const QString& geoFolder) {
    const QDir dir(geoFolder);
    Sources s;
    // Slot 0 stays empty, so each state's index equals its key-point number.
    s.states.resize(28);
    for (int n = 1; n <= 27; ++n)
        s.states[static_cast<std::size_t>(n)] =
            readShape(dir.filePath(QString("states/br_%1.json").arg(keyPoint(n).sigla)));
    // Each listed name must match a feature's "name" property exactly, accents included, or the
    // read throws.
    s.marajo = readNamedShapes(dir.filePath("pa_municipios.json"), kMarajoMunicipalities);
    return s;
}

} // namespace tools::keymap
