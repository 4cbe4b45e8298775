#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// WAL with synchronous=NORMAL: a commit is in the WAL file (in the kernel's page cache) when the
// call returns, which survives the process being killed; fsync happens at checkpoints only.
// The busy timeout lets a second process wait its turn instead of failing.
constexpr const char* kSetUp =
    "PRAGMA busy_timeout=5000;"
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
    " WITHOUT ROWID;";

constexpr const char* kUpsert =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";

bool isCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// A name beside `file` that does not exist yet: "save.sqlite.corrupt-20261223-121500".
fs::path asideName(const fs::path& file) {
  std::tm t = clock().localTime();
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
  fs::path base = file.string() + ".corrupt-" + stamp;
  fs::path candidate = base;
  for (int n = 2; fs::exists(candidate); ++n) candidate = base.string() + "-" + std::to_string(n);
  return candidate;
}

/// Moves the save and its WAL companions aside; returns the new name of the save (empty on
/// failure).
fs::path moveAside(const fs::path& file) {
  fs::path aside = asideName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return {};
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path companion = file.string() + suffix;
    if (fs::exists(companion, ec)) fs::rename(companion, aside.string() + suffix, ec);
  }
  return aside;
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
  static KeyValueStore store;
  return store;
}

KeyValueStore::~KeyValueStore() {
  close();
}

void KeyValueStore::close() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
  file_.clear();
}

bool KeyValueStore::open(const fs::path& dataDir) {
  close();
  values_.clear();
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  fs::path file = dataDir / kFileName;
  std::string reason;
  OpenResult result = openFile(file, reason);
  if (result == OpenResult::Corrupt) {
    // The write-ahead log goes aside with the damaged save as it is: closing must not fold it in.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    values_.clear();
    fs::path aside = moveAside(file);
    if (aside.empty()) {
      logWarning("storage: " + file.string() + " is damaged (" + reason +
                 ") and cannot be moved aside; keeping the save in memory only");
      return false;
    }
    logWarning("storage: " + file.string() + " is damaged (" + reason + "); moved it to " +
               aside.string() + " and started a fresh save");
    result = openFile(file, reason);
  }
  if (result != OpenResult::Ok) {
    close();
    logWarning("storage: cannot open " + file.string() + " (" + reason +
               "); keeping the save in memory only");
    return false;
  }
  return true;
}

KeyValueStore::OpenResult KeyValueStore::openFile(const fs::path& file, std::string& reason) {
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = setUp();
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc != SQLITE_OK) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return isCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
  }
  file_ = file;
  if (!checkIntegrity(reason) || !loadValues(reason)) return OpenResult::Corrupt;
  return OpenResult::Ok;
}

// Switching a fresh file to WAL takes a lock that SQLite does not wait for (the busy handler is
// skipped to avoid deadlock), so a second process opening at the same moment is retried here.
int KeyValueStore::setUp() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int rc = sqlite3_exec(db_, kSetUp, nullptr, nullptr, nullptr);
  while ((rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rc = sqlite3_exec(db_, kSetUp, nullptr, nullptr, nullptr);
  }
  return rc;
}

// A structural check: cheap for a save of a few hundred keys, and it catches damage that reading
// the one table might not touch.
bool KeyValueStore::checkIntegrity(std::string& reason) {
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  bool ok = sqlite3_step(check) == SQLITE_ROW;
  std::string verdict = ok ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
  sqlite3_finalize(check);
  if (verdict == "ok") return true;
  reason = verdict.empty() ? sqlite3_errmsg(db_) : verdict;
  std::replace(reason.begin(), reason.end(), '\n', ' ');  // the warning stays one line
  return false;
}

// Replaces the values in memory only when the whole table was read.
bool KeyValueStore::loadValues(std::string& reason) {
  decltype(values_) loaded;
  sqlite3_stmt* rows = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &rows, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
      auto key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      loaded[key ? key : ""] = static_cast<int32_t>(sqlite3_column_int64(rows, 1));
    }
  }
  sqlite3_finalize(rows);
  if (rc != SQLITE_DONE) {
    reason = sqlite3_errmsg(db_);
    return false;
  }
  values_ = std::move(loaded);
  seenVersion_ = dataVersion();
  return true;
}

int64_t KeyValueStore::dataVersion() const {
  sqlite3_stmt* stmt = nullptr;
  int64_t version = 0;
  if (sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    version = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  return version;
}

bool KeyValueStore::getBoolForKey(std::string_view key, bool defaultValue) const {
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second != 0;
}

int32_t KeyValueStore::getIntegerForKey(std::string_view key, int32_t defaultValue) const {
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

bool KeyValueStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void KeyValueStore::setBoolForKey(std::string_view key, bool value) {
  write(key, value ? 1 : 0);
}
void KeyValueStore::setIntegerForKey(std::string_view key, int32_t value) {
  write(key, value);
}

void KeyValueStore::write(std::string_view key, int32_t value) {
  auto found = values_.find(key);
  if (found == values_.end())
    values_.emplace(std::string(key), value);
  else
    found->second = value;
  if (!db_) return;
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(upsert_, 2, value);
  if (sqlite3_step(upsert_) != SQLITE_DONE)
    logWarning("storage: cannot write " + std::string(key) + " to " + file_.string() + " (" +
               sqlite3_errmsg(db_) + ")");
  sqlite3_reset(upsert_);
}

void KeyValueStore::flush() {
  if (!db_) return;
  int64_t version = dataVersion();
  if (version == seenVersion_) return;
  std::string reason;
  if (!loadValues(reason))
    logWarning("storage: cannot re-read " + file_.string() + " (" + reason + ")");
}

std::vector<std::pair<std::string, int32_t>> KeyValueStore::entries() const {
  std::vector<std::pair<std::string, int32_t>> all(values_.begin(), values_.end());
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace engine
