// What the save does when the file in its place is not a save it can use: read-only, another
// program's database, a directory, values edited by hand.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The forked child in withReadOnlyDir takes this as both group and user id; it has to be a
// non-root id, because permission bits do not bind root.
constexpr uid_t kNobody = 65534;

// A file that cannot be opened gives an empty string, not a failure.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts newline characters, so a message without its final newline counts as zero. Expecting 1
// therefore asks for one complete line.
int lines(const std::string& text) {
  return int(std::count(text.begin(), text.end(), '\n'));
}

// Works through SQLite directly, around KeyValueStore, to prepare files the store did not write.
// sqlite3_open creates the file if it does not exist. The ASSERT leaves only this helper, not the
// test that called it.
void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_free(error);
  sqlite3_close(db);
}

class SaveFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX inside the string it is given, so the pattern has to be a
    // mutable string, and afterwards it holds the real path.
    std::string pattern = (fs::temp_directory_path() / "savefaults-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // mkdtemp creates the directory with mode 0700, which would shut out a child running under
    // another user id.
    fs::permissions(dir, fs::perms(0755));  // the unprivileged child below reads it
  }
  void TearDown() override {
    // Deleting entries needs write permission on the directory that holds them. A test can end
    // with dir still at 0555, so the owner's rights come back before remove_all, for the
    // subdirectories as well as for dir.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  fs::path save() const { return dir / KeyValueStore::kFileName; }

  /// The files in the data directory other than the save and its WAL companions.
  std::vector<fs::path> movedAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      // The dot at the end of the prefix leaves out save.sqlite itself and save.sqlite-wal; the
      // suffix checks then drop the companions of a file that was moved aside.
      if (name.starts_with("save.sqlite.") && !name.ends_with("-wal") && !name.ends_with("-shm"))
        found.push_back(entry.path());
    }
    return found;
  }

  /// Makes the data directory read-only and runs `body` where that holds: root ignores
  /// permissions, so as root the body runs in a child process that has given up being root.
  void withReadOnlyDir(const std::function<void()>& body) {
    // The mode is not put back here, so a caller that goes on to write into dir must restore it
    // first.
    fs::permissions(dir, fs::perms(0555));
    if (geteuid() != 0) return body();
    // The child works on a copy of the test's memory: nothing `body` assigns reaches the parent,
    // and only the exit status tells how it went.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The group goes first, because once the user id is given up the process may no longer
      // change its group. Status 3 sets this failure apart from a failed expectation, which gives
      // 1.
      if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
      body();
      // Without _exit the child would return into the test and run the rest of the suite a second
      // time.
      _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }

  fs::path dir;
};

TEST_F(SaveFaultsTest, AReadOnlyDataDirShowsTheSaveAndWritesNothing) {
  struct Case {
    const char* name;
    bool keepWriterOpen;  // another copy of the game still has the save open (its WAL unmerged)
  };
  for (const Case c : {Case{"closed save", false}, Case{"save open elsewhere", true}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Held by pointer so that each case can choose when the writer goes away: before the save
    // turns read-only, or only after the read-only part has run.
    auto writer = std::make_unique<KeyValueStore>();
    ASSERT_TRUE(writer->open(dir));
    writer->setIntegerForKey("coins", 42);
    writer->setBoolForKey("isTeached", true);
    if (!c.keepWriterOpen) writer.reset();
    // Changing the mode does not affect files that are already open, so a writer kept open still
    // holds its access.
    fs::permissions(save(), fs::perms(0444));
    const std::string before = contents(save());

    withReadOnlyDir([&] {
      ::testing::internal::CaptureStderr();
      KeyValueStore store;
      EXPECT_TRUE(store.open(dir));
      const std::string log = ::testing::internal::GetCapturedStderr();
      EXPECT_TRUE(store.isReadOnly());
      EXPECT_EQ(store.getIntegerForKey("coins"), 42);
      EXPECT_TRUE(store.getBoolForKey("isTeached"));
      EXPECT_EQ(lines(log), 1) << log;
      EXPECT_NE(log.find(save().string()), std::string::npos) << log;
      EXPECT_NE(log.find("will not be saved"), std::string::npos) << log;
      store.setIntegerForKey("coins", 50);  // the session goes on in memory
      EXPECT_EQ(store.getIntegerForKey("coins"), 50);
    });
    // Compared while a kept writer is still open: closing the last connection can merge the WAL
    // into the main file and change its bytes for a legitimate reason.
    EXPECT_EQ(contents(save()), before);
    writer.reset();
    fs::permissions(dir, fs::perms(0755));
    fs::permissions(save(), fs::perms(0644));
    // With the permissions back, a new store reads 42, not 50: the change made in the read-only
    // session stayed in that session's memory.
    KeyValueStore again;
    ASSERT_TRUE(again.open(dir));
    EXPECT_EQ(again.getIntegerForKey("coins"), 42);
    EXPECT_FALSE(again.isReadOnly());
  }
}

TEST_F(SaveFaultsTest, WhatIsNoSaveOfOursIsMovedAsideUntouched) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> put;
  } cases[] = {
      {"a directory",
       [](const fs::path& f) {
         fs::create_directory(f);
         std::ofstream(f / "inside") << "kept";
       }},
      {"another program's database",
       [](const fs::path& f) {
         runSql(f, "CREATE TABLE notes(id INTEGER, body TEXT); INSERT INTO notes VALUES(1, 'x');");
       }},
      {"a kv table of other columns",
       [](const fs::path& f) { runSql(f, "CREATE TABLE kv(k TEXT, v INTEGER, extra BLOB);"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.put(save());
    // A directory has no bytes to compare, so that case leaves this empty and checks the file
    // inside it instead.
    const std::string before = fs::is_regular_file(save()) ? contents(save()) : "";

    ::testing::internal::CaptureStderr();  // not verbose: the line is printed anyway
    KeyValueStore store;
    EXPECT_TRUE(store.open(dir));
    const std::string log = ::testing::internal::GetCapturedStderr();

    const std::vector<fs::path> aside = movedAside();
    // This must stop the test when it fails, since aside[0] is used from here on.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(lines(log), 1) << log;
    EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;
    if (fs::is_directory(aside[0])) {
      EXPECT_EQ(contents(aside[0] / "inside"), "kept");
    } else {
      EXPECT_EQ(contents(aside[0]), before);  // not even switched to our journal
    }
    store.setIntegerForKey("fresh", 7);
    // The first store is still open here, so the value has to be visible to a second connection
    // and not only in the memory of the store that set it.
    KeyValueStore again;
    ASSERT_TRUE(again.open(dir));
    EXPECT_EQ(again.getIntegerForKey("fresh"), 7);
    EXPECT_EQ(movedAside().size(), 1u);  // the fresh save is kept the next time
  }
}

TEST_F(SaveFaultsTest, WhatCannotBeMovedAsideIsReportedWithItsPath) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> put;
  } cases[] = {
      {"a directory", [](const fs::path& f) { fs::create_directory(f); }},
      {"a damaged file", [](const fs::path& f) { std::ofstream(f) << "no database at all"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left dir at 0555, and remove_all could not delete the entry in it without
    // write permission.
    fs::permissions(dir, fs::perms(0755));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // create_directories is subject to the umask, so the mode is set explicitly to let the
    // unprivileged child in.
    fs::permissions(dir, fs::perms(0755));
    c.put(save());
    withReadOnlyDir([&] {
      ::testing::internal::CaptureStderr();
      KeyValueStore store;
      // Unlike a readable save in a read-only directory, there is nothing to show here, so open
      // itself fails; the store must still hold values in memory, as the coins check below proves.
      EXPECT_FALSE(store.open(dir));
      const std::string log = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(lines(log), 1) << log;
      EXPECT_NE(log.find(save().string()), std::string::npos) << log;
      EXPECT_NE(log.find("will not be saved"), std::string::npos) << log;
      store.setIntegerForKey("coins", 3);
      EXPECT_EQ(store.getIntegerForKey("coins"), 3);
    });
    EXPECT_TRUE(movedAside().empty());
  }
}

TEST_F(SaveFaultsTest, ValuesBeyondThirtyTwoBitsClampInsteadOfWrapping) {
  {
    // Opening once creates the save with its kv table; the block closes the store before runSql
    // writes to the same file.
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir));
  }
  runSql(save(),
         "INSERT INTO kv VALUES('huge', 1099511627776), ('justOver', 2147483648),"
         " ('tiny', -1099511627776), ('justUnder', -2147483649), ('real', 1e12),"
         " ('max', 2147483647), ('text', 'abc');");
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir));
  // 2147483648 is one above INT32_MAX and would wrap to INT32_MIN; 1099511627776 is 2^40, whose
  // low 32 bits are all zero, so cutting it off would give 0. "max" lies exactly on the limit and
  // stays as it is, while text that is no number reads as 0.
  const std::pair<const char*, int32_t> expected[] = {
      {"huge", INT32_MAX}, {"justOver", INT32_MAX}, {"tiny", INT32_MIN}, {"justUnder", INT32_MIN},
      {"real", INT32_MAX}, {"max", INT32_MAX},      {"text", 0},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(store.getIntegerForKey(key), value) << key;
}

}  // namespace
}  // namespace engine
