// keymap_gen: draws assets/keymap.png, the key map of the map screen.
//
// Usage:
//   keymap_gen [--outlines <outlines.txt>] <geo folder> <output.png> [<preview.png>]
//
//   <geo folder>   folder with states/br_<sigla>.json (one GeoJSON file per
//                  federative unit) and pa_municipios.json (the municipalities of
//                  Pará); these boundary files are inputs only and are not kept in
//                  the repository (SOURCES.md says where they come from, with checksums)
//   <output.png>   the key map: 633 x 600, 24-bit RGB
//   <preview.png>  optional: the same map with one bright colour per unit, to check
//                  the shapes by eye
//   --outlines     also writes the unit outlines the program draws its key map from
//                  at other sizes (assets/outlines/units.txt), projected as the
//                  picture is, simplified (Outlines.h)
//
// Build and run, from the repository root:
//   cmake --build build --target keymap_gen
//   build/tools/keymap/keymap_gen /path/to/geo assets/keymap.png keymap-preview.png
// then look at both pictures and commit assets/keymap.png. The output is the same
// on every run for the same input.
//
// What it draws: every unit filled with its key colour (near-black shades), the Marajó
// archipelago (12 municipalities of Pará) as a separate piece of Pará, the Distrito
// Federal merged into Goiás and marked by a 3 x 3 border-colour outline at its
// reference point, one-pixel border lines (202, 232, 255) around every unit, on a
// black background. Islets and slivers are dropped so every unit is one piece.
//
// Projection: an affine map of longitude / latitude, starting from a rough fit and
// refined by a small coordinate search so that the reference points of the unit
// table fall well inside their units; where a point would still sit on or near a
// boundary, a smooth local shift of at most a few pixels moves the drawing under it
// (the shifts are printed).
//
// Checks: before writing, the program checks every rule the map screen relies on
// (reference points and their colours, fills bounded by the border colour covering
// exactly one unit, no border under a capital marker, the Distrito Federal square,
// units enclosed by border lines, nothing else in the key colours) and exits with
// status 1 and a list of the broken rules if any fails; the picture is written
// only when all hold.

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

#include "Builder.h"
#include "Outlines.h"
#include "Paint.h"
#include "Placement.h"
#include "Sources.h"
#include "Verify.h"

using namespace tools::keymap;

namespace {

// A rough affine fit of longitude / latitude to the unit table's reference points,
// which the search then refines.
constexpr Affine kStartFit{14.96, 0.061, 1128.1, 0.108, -14.57, 98.5};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    QString outlines;
    if (const qsizetype at = args.indexOf("--outlines"); at > 0 && at + 1 < args.size()) {
        outlines = args[at + 1];
        args.remove(at, 2);
    }
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: keymap_gen [--outlines <outlines.txt>] <geo folder> <output.png> [<preview.png>]\n";
        return 2;
    }
    QStringList log;
    try {
        const Sources sources = readSources(args[1]);
        const Affine affine = refineAffine(sources, kStartFit, log);
        out << QString("affine: x = %1*lon + %2*lat + %3, y = %4*lon + %5*lat + %6\n")
                   .arg(affine.a)
                   .arg(affine.b)
                   .arg(affine.c)
                   .arg(affine.d)
                   .arg(affine.e)
                   .arg(affine.f)
            << Qt::flush;
        Projection projection(affine);
        // KEYMAP_RAW=<file.png>: the unit shapes before the reference points are placed.
        if (const QString raw = qEnvironmentVariable("KEYMAP_RAW"); !raw.isEmpty())
            preview(drawLabels(sources, projection)).save(raw);
        placeReferencePoints(sources, projection, log);
        for (const QString& line : log)
            out << line << '\n';

        const LabelRaster raster = drawLabels(sources, projection);
        const QImage image = paint(raster);
        const QStringList broken = verifyKeyMap(image);
        if (!broken.isEmpty()) {
            for (const QString& line : broken)
                err << "rule broken: " << line << '\n';
            if (args.size() == 4) preview(raster).save(args[3]);
            return 1;
        }
        if (!image.save(args[2], "PNG")) {
            err << "cannot write " << args[2] << '\n';
            return 1;
        }
        if (args.size() == 4 && !preview(raster).save(args[3], "PNG")) {
            err << "cannot write " << args[3] << '\n';
            return 1;
        }
        out << "written " << args[2] << '\n';
        if (!outlines.isEmpty()) {
            if (const QString error = writeOutlines(sources, projection, outlines); !error.isEmpty()) {
                err << error << '\n';
                return 1;
            }
            out << "written " << outlines << '\n';
        }
        return 0;
    } catch (const std::exception& e) {
        for (const QString& line : log)
            err << line << '\n';
        err << "keymap_gen: " << e.what() << '\n';
        return 1;
    }
}
