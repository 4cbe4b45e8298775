/*
 * Tests the key-value save on real SQLite files: defaults, reopening, use without a file, killed
 * processes, damaged files and concurrent writers. Each test gets its own temporary directory, and
 * helpers look at the save or damage it from outside the store, through a separate SQLite
 * connection or as raw bytes. Crashes are real: a forked child writes and is then killed, and the
 * parent opens what is left. A store answers reads from memory, so checks of what reached the disk
 * go through a second store or through SQLite itself.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

/// Runs one statement on the save with SQLite itself; returns the first column of its first row.
std::string sqlOn(const fs::path& file, const std::string& statement) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  std::string first;
  // Failures come back as text starting with "error: ", so a broken statement shows up in the
  // caller's comparison. A statement without rows, or a NULL in the first column, gives an empty
  // string.
  if (sqlite3_prepare_v2(db, statement.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    first = std::string("error: ") + sqlite3_errmsg(db);
  } else if (int rc = sqlite3_step(stmt); rc == SQLITE_ROW) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    first = text ? text : "";
  } else if (rc != SQLITE_DONE) {
    first = std::string("error: ") + sqlite3_errmsg(db);
  }
  // Statements must be finalized before closing, since sqlite3_close refuses a connection that
  // still has one. Finalizing null after a failed prepare does nothing.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return first;
}

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A save of 400 keys beside a table the game never reads (the damage lands there).
void writeSaveWithUnreadTable(const fs::path& file) {
  {
    // The block closes this store before the extra table is added through another connection.
    KeyValueStore store;
    store.open(file.parent_path());
    for (int i = 0; i < 400; ++i) store.setIntegerForKey("key" + std::to_string(i), i);
  }
  // Adds 500 rows with 100 characters of padding each, 50,000 bytes in all, so the table does not
  // fit in a single small page.
  sqlOn(file,
        "CREATE TABLE unread AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 500) SELECT i, printf('%0100d', i) AS padding FROM n");
}

struct Page {
  std::streamoff offset;
  int size;
};

/// Where the unread table's root page lies in the save file.
Page unreadTableRoot(const fs::path& file) {
  const int page =
      std::stoi(sqlOn(file, "SELECT rootpage FROM sqlite_master WHERE name = 'unread'"));
  const int size = std::stoi(sqlOn(file, "PRAGMA page_size"));
  // SQLite numbers pages from 1, so with 4096-byte pages page 3 starts at byte 8192.
  return {std::streamoff(page - 1) * size, size};
}

/// Overwrites a page of the save file behind SQLite's back.
void overwritePage(const fs::path& file, Page page) {
  // Opening for reading as well as writing keeps the existing bytes. Plain output mode would
  // truncate the save.
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(page.offset);
  const std::string junk(page.size, '\x5a');
  out.write(junk.data(), page.size);
}

/// Damage that only SQLite's structural check sees: the save still opens and its key table reads
/// whole.
void damageUnreadTable(const fs::path& file) {
  // The arguments are evaluated first, so the root page is looked up while the file is still
  // whole. The checks that follow prove that the damage is of the intended kind: the key table
  // reads completely, yet the structural check objects.
  overwritePage(file, unreadTableRoot(file));
  EXPECT_EQ(sqlOn(file, "SELECT value FROM kv WHERE key = 'key399'"), "399");
  EXPECT_EQ(sqlOn(file, "SELECT count(*) FROM kv"), "400");
  EXPECT_NE(sqlOn(file, "PRAGMA quick_check"), "ok");
}

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string, and the
    // directory's name is known only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path save() const { return dir / KeyValueStore::kFileName; }

  /// Runs `body` in a child process that is killed with SIGKILL the moment the body returns. A
  /// store the body must leave open belongs on the heap: a local one would close on the way out.
  static void inKilledChild(const std::function<void()>& body) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      body();
      // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy the save.
      kill(getpid(), SIGKILL);
      _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A body that gives up with _exit fails here, because the child then exited and was not killed
    // by the signal.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  fs::path dir;
};

TEST_F(KeyValueStoreTest, MissingKeysReadTheDefault) {
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir));
  EXPECT_FALSE(store.getBoolForKey("nothing"));
  EXPECT_TRUE(store.getBoolForKey("nothing", true));
  EXPECT_EQ(store.getIntegerForKey("nothing"), 0);
  EXPECT_EQ(store.getIntegerForKey("nothing", 7), 7);
  EXPECT_FALSE(store.hasKey("nothing"));
}

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningIncludingTheIntLimits) {
  {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir));
    store.setIntegerForKey("max", INT32_MAX);
    store.setIntegerForKey("min", INT32_MIN);
    store.setIntegerForKey("twice", 1);
    store.setIntegerForKey("twice", 2);
    store.setBoolForKey("yes", true);
    store.setBoolForKey("no", false);
  }
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir));
  EXPECT_EQ(store.getIntegerForKey("max"), INT32_MAX);
  EXPECT_EQ(store.getIntegerForKey("min"), INT32_MIN);
  EXPECT_EQ(store.getIntegerForKey("twice"), 2);
  EXPECT_TRUE(store.getBoolForKey("yes", false));
  EXPECT_FALSE(store.getBoolForKey("no", true));
  EXPECT_TRUE(store.hasKey("no"));
  // Writing "twice" two times leaves one entry: max, min, twice, yes and no.
  EXPECT_EQ(store.entries().size(), 5u);
}

TEST_F(KeyValueStoreTest, WithoutAFileTheStoreKeepsValuesInMemory) {
  KeyValueStore store;
  store.setIntegerForKey("coins", 5);
  EXPECT_EQ(store.getIntegerForKey("coins"), 5);
  store.flush();
  EXPECT_FALSE(store.isOpen());
}

TEST_F(KeyValueStoreTest, AnUnwritableDirectoryKeepsTheStoreInMemory) {
  // A regular file stands where a directory is needed, so "sub" cannot be created under it
  // whatever rights the user has.
  fs::path blocker = dir / "file";
  std::ofstream(blocker) << "x";
  KeyValueStore store;
  EXPECT_FALSE(store.open(blocker / "sub"));
  store.setIntegerForKey("coins", 3);
  EXPECT_EQ(store.getIntegerForKey("coins"), 3);
}

TEST_F(KeyValueStoreTest, EveryWriteSurvivesAKilledProcess) {
  inKilledChild([&] {
    auto* store = new KeyValueStore();  // still open when the process dies
    if (!store->open(dir)) _exit(2);
    for (int i = 0; i < 50; ++i) store->setIntegerForKey("k" + std::to_string(i), i * 3);
    store->setBoolForKey("last", true);  // killed right after this returns
  });
  // SQLite removes the log when the last connection closes normally, so its presence shows that
  // the child died with the save open.
  ASSERT_TRUE(fs::exists(save().string() + "-wal")) << "killed with the save open";
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(store.getIntegerForKey("k" + std::to_string(i)), i * 3);
  EXPECT_TRUE(store.getBoolForKey("last"));
}

TEST_F(KeyValueStoreTest, ADamagedSaveIsMovedAsideWithOneWarning) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  } cases[] = {
      {"not a database", [](const fs::path& f) { std::ofstream(f) << "this is no save at all\n"; }},
      {"pages overwritten",
       [](const fs::path& f) {
         {
           // Closing the store at the end of this block lets SQLite fold its log into the main
           // file, so the size taken below covers the stored keys.
           KeyValueStore store;
           store.open(f.parent_path());
           for (int i = 0; i < 400; ++i) store.setIntegerForKey("key" + std::to_string(i), i);
         }
         // Every page after the first (the header stays valid, the tables do not).
         std::string junk(fs::file_size(f) - 4096, '\x5a');
         std::fstream file(f, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(4096);
         file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
       }},
      {"opens and reads, fails the structural check",
       [](const fs::path& f) {
         writeSaveWithUnreadTable(f);
         damageUnreadTable(f);
       }},
  };
  setVerbose(true);
  // The clock stays set after the test, as does the verbose flag, so both are put back at the end.
  setClock(std::make_shared<ManualClock>(1766491200));  // 2025-12-23 12:00:00 UTC
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one directory. Without emptying it, the files set aside by an earlier case
    // would be counted again.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.damage(save());

    ::testing::internal::CaptureStderr();
    // Opened while stderr is captured, so the log holds just what this opening reports.
    KeyValueStore store;
    EXPECT_TRUE(store.open(dir));
    std::string log = ::testing::internal::GetCapturedStderr();

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().starts_with("save.sqlite.corrupt-2025122"))
        if (!entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
          aside.push_back(entry.path());
    // Companion files ending in -wal and -shm were skipped above, so this counts saves and not the
    // files that travel with them.
    ASSERT_EQ(aside.size(), 1u);
    // One newline means one message, and the next two checks require it to name both the save and
    // the place it was moved to.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(save().string()), std::string::npos) << log;
    EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;

    // In the cases that stored keys, key5 held 5, so the default 0 shows that the store started
    // afresh.
    EXPECT_EQ(store.getIntegerForKey("key5"), 0);
    store.setIntegerForKey("fresh", 1);
    // Opened while the first store is still open, which shows that the fresh value is already in
    // the file and not just in memory.
    KeyValueStore again;
    ASSERT_TRUE(again.open(dir));
    EXPECT_EQ(again.getIntegerForKey("fresh"), 1);
  }
  setClock(std::make_shared<SystemClock>());
  setVerbose(false);
}

TEST_F(KeyValueStoreTest, ADamagedSavesWriteAheadLogGoesAsideWithIt) {
  writeSaveWithUnreadTable(save());
  // Looking this up later would open and close a connection on the save, and as the last one to
  // close it would merge and delete the very log under test.
  const Page unreadRoot = unreadTableRoot(save());  // read while no log is left open
  inKilledChild([&] {  // the latest writes are left in the write-ahead log only
    auto* store = new KeyValueStore();
    if (!store->open(dir)) _exit(2);
    store->setIntegerForKey("latest", 77);
  });
  const fs::path wal = save().string() + "-wal";
  // Remembered before the store opens, to prove afterwards that the log was moved byte for byte.
  const std::string walBytes = contentsOf(wal);
  ASSERT_FALSE(walBytes.empty());
  ASSERT_TRUE(fs::exists(save().string() + "-shm"));
  overwritePage(save(), unreadRoot);  // as in the damaged saves above; SQLite would end the log

  setClock(std::make_shared<ManualClock>(1766491200));  // 2025-12-23 12:00:00 UTC
  KeyValueStore store;
  EXPECT_TRUE(store.open(dir));
  setClock(std::make_shared<SystemClock>());
  const fs::path aside = save().string() + ".corrupt-20251223-120000";
  ASSERT_TRUE(fs::exists(aside));
  // Compared inside EXPECT_TRUE so that a mismatch does not print the binary contents.
  EXPECT_TRUE(contentsOf(aside.string() + "-wal") == walBytes) << "the log goes with its save";
  EXPECT_TRUE(fs::exists(aside.string() + "-shm"));
  // The fresh save is not read through the old log, and the old save keeps its latest writes.
  EXPECT_FALSE(store.hasKey("latest"));
  EXPECT_FALSE(store.hasKey("key5"));
  store.close();
  // The log still bears the name of the save beside it, so SQLite applies it on opening. The value
  // 77 was written only there.
  EXPECT_EQ(sqlOn(aside, "SELECT value FROM kv WHERE key = 'latest'"), "77");
}

TEST_F(KeyValueStoreTest, TwoProcessesWritingOneSaveLoseNothing) {
  constexpr int kWrites = 200;
  pid_t children[2];
  for (int who = 0; who < 2; ++who) {
    // No store is open before the fork, and each child opens its own, because an SQLite connection
    // must not be carried across a fork.
    children[who] = fork();
    ASSERT_GE(children[who], 0);
    if (children[who] == 0) {
      KeyValueStore store;
      if (!store.open(dir)) _exit(2);
      for (int i = 0; i < kWrites; ++i) {
        store.setIntegerForKey("p" + std::to_string(who) + "_" + std::to_string(i), i);
        // Both processes fight over this key, while the keys above carry the process number and
        // never collide.
        store.setIntegerForKey("shared", who * 1000 + i);
      }
      // Leaves without running the store's destructor or the rest of the test program, so the
      // writes must already be in the save.
      _exit(0);
    }
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir));  // opening runs the integrity check
  for (int who = 0; who < 2; ++who)
    for (int i = 0; i < kWrites; ++i)
      EXPECT_EQ(store.getIntegerForKey("p" + std::to_string(who) + "_" + std::to_string(i)), i);
  int32_t shared = store.getIntegerForKey("shared");
  // Whichever process wrote last wins with its final value: 199 from the first or 1199 from the
  // second.
  EXPECT_TRUE(shared == kWrites - 1 || shared == 1000 + kWrites - 1) << shared;
}

TEST_F(KeyValueStoreTest, FlushPicksUpAnotherProcessesWrites) {
  KeyValueStore mine;
  ASSERT_TRUE(mine.open(dir));
  mine.setIntegerForKey("coins", 1);
  mine.flush();  // nothing changed elsewhere: values stay
  EXPECT_EQ(mine.getIntegerForKey("coins"), 1);
  {
    KeyValueStore other;
    ASSERT_TRUE(other.open(dir));
    other.setIntegerForKey("coins", 9);
  }
  // The other store has written 9 and closed, but this one keeps answering 1 until flush brings in
  // the change.
  EXPECT_EQ(mine.getIntegerForKey("coins"), 1);  // reads come from memory
  mine.flush();
  EXPECT_EQ(mine.getIntegerForKey("coins"), 9);
}

}  // namespace
}  // namespace engine
