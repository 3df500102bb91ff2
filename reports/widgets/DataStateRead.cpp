/*
 * Fills a DataState with whether the database file exists and, only when it does, its last update
 * and the governors' and mayors' source files, all read inside guarded.
 */
#include "reports/widgets/DataStateRead.h"

#include <QFile>

#include "platform/widgets/Guard.h"
#include "storage/Database.h"
#include "storage/HolderSource.h"
#include "storage/LastUpdate.h"

namespace reports {

DataState readDataState(QWidget* owner, const std::string& dbPath) {
    DataState state;
    // An empty path counts as no database, so no file is opened and the other fields keep their
    // defaults.
    state.database = !dbPath.empty() && QFile::exists(QString::fromStdString(dbPath));
    if (state.database)
        guarded(owner, [&] {
            storage::Database db(dbPath);
            state.lastUpdate = storage::lastupdate::read(db);
            namespace hs = storage::holdersource;
            state.governorsFile = hs::read(db, hs::Office::Governors);
            state.mayorsFile = hs::read(db, hs::Office::Mayors);
        });
    return state;
}

} // namespace reports
