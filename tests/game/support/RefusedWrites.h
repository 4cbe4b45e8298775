#pragma once
// Makes the game's save refuse every write of one key, the way a full disk or an I/O error would
// refuse it in the middle of a purchase.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/storage/KeyValueStore.h"

inline void runSqlOnSave(const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(engine::KeyValueStore::instance().filePath().c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

inline void refuseWritesOf(const std::string& key) {
  const std::string when =
      " ON kv WHEN NEW.key = '" + key + "' BEGIN SELECT RAISE(ABORT, 'refused'); END;";
  runSqlOnSave("CREATE TRIGGER refuse_insert BEFORE INSERT" + when +
               "CREATE TRIGGER refuse_update BEFORE UPDATE" + when);
}
