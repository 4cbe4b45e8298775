#pragma once
// Makes a save file refuse every write of one key, the way a full disk or an I/O error would
// refuse it in the middle of a purchase: another connection adds triggers that abort the write.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/storage/KeyValueStore.h"

inline void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

/// From now on `file` refuses writes of `key` (its insert and its update).
inline void refuseWritesOf(
    const std::string& key,
    const std::filesystem::path& file = engine::KeyValueStore::instance().filePath()) {
  const std::string when =
      " ON kv WHEN NEW.key = '" + key + "' BEGIN SELECT RAISE(ABORT, 'refused'); END;";
  runSql(file, "CREATE TRIGGER refuse_insert BEFORE INSERT" + when +
                   "CREATE TRIGGER refuse_update BEFORE UPDATE" + when);
}

/// Takes refuseWritesOf back.
inline void allowWrites(
    const std::filesystem::path& file = engine::KeyValueStore::instance().filePath()) {
  runSql(file, "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;");
}
