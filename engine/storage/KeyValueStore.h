#pragma once
// The save: bools and 32-bit ints by key, kept in an SQLite file ("save.sqlite" in the data
// directory). Reads come from memory; every write is committed before the call returns, so a killed
// process loses nothing it was told was written (see docs/storage.md for power loss and for two
// processes on one save). A save that is corrupt, not a database, another program's database or
// not a file at all is moved aside and a fresh one starts; a save that cannot be written is read
// and never written. Each of these says so in one line on stderr, --verbose or not. Until open()
// succeeds the store works in memory only (tests, or a data directory that cannot be written).
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
 public:
  static constexpr std::string_view kFileName = "save.sqlite";

  /// The game's store.
  static KeyValueStore& instance();

  KeyValueStore() = default;
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  /// Opens the save in `dataDir` (created if missing), closing any open one, and reads every value
  /// into memory. False (and one warning) when no file can be used: the store then holds its values
  /// in memory only. True for a save that can only be read (isReadOnly()).
  bool open(const std::filesystem::path& dataDir);
  /// Closes the file; the values read stay in memory.
  void close();
  bool isOpen() const { return db_ != nullptr; }
  /// The open save cannot be written (its file or directory is read-only): writes stay in memory.
  bool isReadOnly() const { return readOnly_; }
  /// The save file (empty when none is open).
  const std::filesystem::path& filePath() const { return file_; }

  bool getBoolForKey(std::string_view key, bool defaultValue = false) const;
  void setBoolForKey(std::string_view key, bool value);
  int32_t getIntegerForKey(std::string_view key, int32_t defaultValue = 0) const;
  void setIntegerForKey(std::string_view key, int32_t value);
  bool hasKey(std::string_view key) const;
  /// Writes every (key, value) in one transaction: the save (and these reads) then hold all of
  /// them or, when any write fails, none. A purchase is one such call (price and goods together),
  /// so a crash or a refused write never takes the coins without giving the level. False (and one
  /// warning) when nothing was written.
  bool setIntegersForKeys(const std::vector<std::pair<std::string, int32_t>>& writes);
  /// Every key and value, sorted by key (bools read as 0 / 1).
  std::vector<std::pair<std::string, int32_t>> entries() const;

  /// Writes are already committed; this only picks up what another process wrote since. Cheap.
  void flush();

 private:
  enum class OpenResult { Ok, Damaged, Failed };
  OpenResult openFile(const std::filesystem::path& file, std::string& reason);
  bool openReadOnly(const std::filesystem::path& file);
  int setUp(bool isNew);
  /// `isNew` (when given) tells whether the file holds no table yet.
  bool checkSchema(std::string& reason, bool* isNew = nullptr);
  bool readNames(const char* sql, std::vector<std::string>& names, std::string& reason);
  bool checkIntegrity(std::string& reason);
  bool loadValues(std::string& reason);
  void write(std::string_view key, int32_t value);
  bool writeRow(std::string_view key, int32_t value);
  bool execute(const char* sql);
  int64_t dataVersion() const;

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int32_t, Hash, std::equal_to<>> values_;
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  int64_t seenVersion_ = 0;
  bool readOnly_ = false;
};

}  // namespace engine
