#include "reports/widgets/DataStateRead.h"

#include <QFile>

#include "platform/widgets/Guard.h"
#include "storage/Database.h"
#include "storage/LastUpdate.h"

namespace reports {

DataState readDataState(QWidget* owner, const std::string& dbPath) {
    DataState state;
    state.database = !dbPath.empty() && QFile::exists(QString::fromStdString(dbPath));
    if (state.database)
        guarded(owner, [&] {
            storage::Database db(dbPath);
            state.lastUpdate = storage::lastupdate::read(db);
        });
    return state;
}

} // namespace reports
