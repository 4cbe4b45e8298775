#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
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
constexpr const char* kWaitForOthers = "PRAGMA busy_timeout=5000;";
// synchronous comes first: a save's switch to WAL then syncs less.
constexpr const char* kSynced = "PRAGMA synchronous=NORMAL;";
constexpr const char* kSetUp =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
    " WITHOUT ROWID;";
// A new save is set up without syncs, then syncs as every save does. Set up synced, it cost a
// first launch six syncs (header, journal, folder, WAL) before the title could show, 4-6 ms each
// on a busy disk. It holds nothing yet, and a file that a power cut tears is found damaged and set
// aside at the next launch, like any damaged save.
constexpr const char* kNotSynced = "PRAGMA synchronous=OFF;";

constexpr const char* kUpsert =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";

bool isCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// Whether a save could be written and moved aside there: the file and its directory writable.
bool canWriteBeside(const fs::path& file) {
  return access(file.c_str(), W_OK) == 0 && access(file.parent_path().c_str(), W_OK) == 0;
}

/// The file as an SQLite URI with `query`: the characters URIs reserve are escaped.
std::string uriFor(const fs::path& file, std::string_view query) {
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?" + std::string(query);
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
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
  readOnly_ = false;
}

bool KeyValueStore::open(const fs::path& dataDir) {
  close();
  values_.clear();
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  const fs::path file = dataDir / kFileName;
  std::string reason;
  OpenResult result = OpenResult::Failed;
  const bool exists = fs::exists(file, ec);
  if (exists && !fs::is_regular_file(file, ec)) {
    reason = "it is not a file";
    result = OpenResult::Damaged;
  } else if (exists && !canWriteBeside(file)) {
    return openReadOnly(file);
  } else {
    result = openFile(file, reason);
  }
  if (result == OpenResult::Damaged) {
    // The write-ahead log goes aside with the damaged save as it is: closing must not fold it in.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    values_.clear();
    const fs::path aside = moveAside(file);
    if (aside.empty()) {
      logNotice("storage: " + file.string() + " is damaged (" + reason +
                ") and cannot be moved aside; progress will not be saved");
      return false;
    }
    logNotice("storage: " + file.string() + " was damaged (" + reason + "); moved it to " +
              aside.string() + " and started a fresh save");
    result = openFile(file, reason);
  }
  if (result != OpenResult::Ok) {
    close();
    logNotice("storage: cannot open " + file.string() + " (" + reason +
              "); progress will not be saved");
    return false;
  }
  return true;
}

// The player still sees their progress; nothing they do is written.
bool KeyValueStore::openReadOnly(const fs::path& file) {
  std::string reason;
  // WAL needs its shared-memory file: where that cannot be made, the file is read as it stands.
  for (const char* query : {"mode=ro", "immutable=1"}) {
    close();
    const std::string uri = uriFor(file, query);
    int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kWaitForOthers, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      continue;
    }
    file_ = file;
    if (checkSchema(reason) && checkIntegrity(reason) && loadValues(reason)) {
      readOnly_ = true;
      logNotice("storage: " + file.string() +
                " cannot be written; your progress is shown but will not be saved");
      return true;
    }
  }
  close();
  logNotice("storage: cannot read " + file.string() + " (" + reason +
            ") and cannot move it aside; progress will not be saved");
  return false;
}

KeyValueStore::OpenResult KeyValueStore::openFile(const fs::path& file, std::string& reason) {
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kWaitForOthers, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return isCorruption(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  file_ = file;
  // Before anything is written to it: another program's database must stay as it was.
  bool isNew = false;
  if (!checkSchema(reason, &isNew)) return OpenResult::Damaged;
  rc = setUp(isNew);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc != SQLITE_OK) {
    reason = sqlite3_errmsg(db_);
    return isCorruption(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  if (!checkIntegrity(reason) || !loadValues(reason)) return OpenResult::Damaged;
  return OpenResult::Ok;
}

// A save is an empty database (a fresh file) or one whose kv table has exactly our two columns.
bool KeyValueStore::checkSchema(std::string& reason, bool* isNew) {
  std::vector<std::string> tables, columns;
  const bool readable =
      readNames("SELECT name FROM sqlite_master WHERE type = 'table'", tables, reason) &&
      readNames("SELECT name FROM pragma_table_info('kv') ORDER BY name", columns, reason);
  if (!readable) return false;
  if (isNew) *isNew = tables.empty();
  if (tables.empty()) return true;
  if (columns.empty()) {
    reason = "an SQLite database of something else, with the tables " + joined(tables);
    return false;
  }
  if (columns != std::vector<std::string>{"key", "value"}) {
    reason = "its kv table has the columns " + joined(columns) + ", not key, value";
    return false;
  }
  return true;
}

bool KeyValueStore::readNames(const char* sql, std::vector<std::string>& names,
                              std::string& reason) {
  sqlite3_stmt* rows = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &rows, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
    auto name = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    names.emplace_back(name ? name : "");
    rc = SQLITE_OK;
  }
  sqlite3_finalize(rows);
  if (rc == SQLITE_DONE) return true;
  reason = sqlite3_errmsg(db_);
  return false;
}

// Switching a fresh file to WAL takes a lock that SQLite does not wait for (the busy handler is
// skipped to avoid deadlock), so a second process opening at the same moment is retried here.
int KeyValueStore::setUp(bool isNew) {
  sqlite3_exec(db_, isNew ? kNotSynced : kSynced, nullptr, nullptr, nullptr);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int rc = sqlite3_exec(db_, kSetUp, nullptr, nullptr, nullptr);
  while ((rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rc = sqlite3_exec(db_, kSetUp, nullptr, nullptr, nullptr);
  }
  if (isNew && rc == SQLITE_OK) rc = sqlite3_exec(db_, kSynced, nullptr, nullptr, nullptr);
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
      // A value written by hand beyond the 32-bit range reads as the nearest limit, not wrapped.
      loaded[key ? key : ""] = static_cast<int32_t>(
          std::clamp<int64_t>(sqlite3_column_int64(rows, 1), INT32_MIN, INT32_MAX));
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
  if (upsert_) writeRow(key, value);  // else in memory only, or read-only
}

bool KeyValueStore::writeRow(std::string_view key, int32_t value) {
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(upsert_, 2, value);
  bool written = sqlite3_step(upsert_) == SQLITE_DONE;
  if (!written)
    logWarning("storage: cannot write " + std::string(key) + " to " + file_.string() + " (" +
               sqlite3_errmsg(db_) + ")");
  sqlite3_reset(upsert_);
  return written;
}

bool KeyValueStore::execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool KeyValueStore::setIntegersForKeys(const std::vector<std::pair<std::string, int32_t>>& writes) {
  if (upsert_) {
    if (!execute("BEGIN IMMEDIATE")) {
      logWarning("storage: cannot start a write to " + file_.string() + " (" + sqlite3_errmsg(db_) +
                 ")");
      return false;
    }
    bool written = std::all_of(writes.begin(), writes.end(),
                               [this](const auto& kv) { return writeRow(kv.first, kv.second); });
    if (!written || !execute("COMMIT")) {
      execute("ROLLBACK");
      return false;
    }
  }
  // Memory follows only a committed transaction, so a refused one leaves nothing half-shown.
  for (const auto& [key, value] : writes) values_[key] = value;
  return true;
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
