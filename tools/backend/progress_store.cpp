/*
 * Opens the database first, then the tables that use it, then creates the schema.
 */
#include "backend/progress_store.h"

namespace Backend {

ProgressStore::ProgressStore(const std::filesystem::path& dataFolder)
    : database(dataFolder / "backend.sqlite3"), tables(database) {
    ProgressTables::CreateSchema(database);
}

}  // namespace Backend
