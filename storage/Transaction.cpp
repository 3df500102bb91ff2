#include "storage/Transaction.h"

namespace storage {

Transaction::Transaction(Database& db) : m_db(db) {
    m_db.beginTransaction();
}

Transaction::~Transaction() {
    if (m_committed || !m_db.inTransaction()) return;
    try {
        m_db.rollback();
    } catch (...) {
        // Nothing sensible to do here: the error that brought us here is the one to report,
        // and closing the handle discards what is left of the transaction anyway.
    }
}

void Transaction::commit() {
    m_db.commit();
    m_committed = true;
}

} // namespace storage
