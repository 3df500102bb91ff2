/*
 * Builds the map screen as a normal start would, with its message boxes recorded, then prints the
 * database path, its state, the population total in thousands and each recorded box, one key=value
 * line each.
 */
#include "app/widgets/StartCheck.h"

#include <QtGlobal>
#include <cmath>
#include <cstdio>

#include "map/TfrmMapa.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/StartFolders.h"

namespace app::startcheck {

bool requested() {
    return !qEnvironmentVariableIsEmpty(kVariable);
}

int run(const std::string& programFolder) {
    platform::msgbox::Recorder boxes;
    const TfrmMapa frm(platform::folders::setUpAtStart(programFolder));
    std::printf("dbPath=%s\n", frm.folderValues().dbPath.c_str());
    std::printf("database=%s\n", frm.databaseAvailable() ? "available" : "partial");
    // The total is divided by 1000 and rounded to the nearest integer, so 203,062,512 prints
    // 203063.
    std::printf("populationThousands=%lld\n", std::llround(frm.totals().v[map::bars::kPop] / 1000.0));
    for (const platform::msgbox::Shown& box : boxes.shown())
        std::printf("message=%s\n",
                    QString(box.text).replace(QLatin1Char('\n'), QStringLiteral(" | ")).toUtf8().constData());
    // The exit code is 1 when the output cannot be flushed, so a report cut short does not pass.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace app::startcheck
