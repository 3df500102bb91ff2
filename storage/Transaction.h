#pragma once
// One transaction on a database handle: begun by the constructor, rolled back by
// the destructor unless commit() ran. The destructor never throws, so a save that
// fails half way leaves the database as it was before the save began.

#include "storage/Database.h"

namespace storage {

class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes the work permanent. A failing commit throws; the destructor then rolls back.
    void commit();
    bool committed() const { return m_committed; }

private:
    Database& m_db;
    bool m_committed = false;
};

} // namespace storage
