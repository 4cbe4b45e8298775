#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path save() const { return dir / KeyValueStore::kFileName; }

  /// Runs `body` in a child process that is killed with SIGKILL the moment the body returns.
  static void inKilledChild(const std::function<void()>& body) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      body();
      kill(getpid(), SIGKILL);
      _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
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
  fs::path blocker = dir / "file";
  std::ofstream(blocker) << "x";
  KeyValueStore store;
  EXPECT_FALSE(store.open(blocker / "sub"));
  store.setIntegerForKey("coins", 3);
  EXPECT_EQ(store.getIntegerForKey("coins"), 3);
}

TEST_F(KeyValueStoreTest, EveryWriteSurvivesAKilledProcess) {
  inKilledChild([&] {
    KeyValueStore store;
    if (!store.open(dir)) _exit(2);
    for (int i = 0; i < 50; ++i) store.setIntegerForKey("k" + std::to_string(i), i * 3);
    store.setBoolForKey("last", true);  // killed right after this returns
  });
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
  };
  setVerbose(true);
  setClock(std::make_shared<ManualClock>(1766491200));  // 2025-12-23 12:00:00 UTC
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.damage(save());

    ::testing::internal::CaptureStderr();
    KeyValueStore store;
    EXPECT_TRUE(store.open(dir));
    std::string log = ::testing::internal::GetCapturedStderr();

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().starts_with("save.sqlite.corrupt-2025122"))
        if (!entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
          aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(save().string()), std::string::npos) << log;
    EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;

    EXPECT_EQ(store.getIntegerForKey("key5"), 0);
    store.setIntegerForKey("fresh", 1);
    KeyValueStore again;
    ASSERT_TRUE(again.open(dir));
    EXPECT_EQ(again.getIntegerForKey("fresh"), 1);
  }
  setClock(std::make_shared<SystemClock>());
  setVerbose(false);
}

TEST_F(KeyValueStoreTest, TwoProcessesWritingOneSaveLoseNothing) {
  constexpr int kWrites = 200;
  pid_t children[2];
  for (int who = 0; who < 2; ++who) {
    children[who] = fork();
    ASSERT_GE(children[who], 0);
    if (children[who] == 0) {
      KeyValueStore store;
      if (!store.open(dir)) _exit(2);
      for (int i = 0; i < kWrites; ++i) {
        store.setIntegerForKey("p" + std::to_string(who) + "_" + std::to_string(i), i);
        store.setIntegerForKey("shared", who * 1000 + i);
      }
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
  EXPECT_EQ(mine.getIntegerForKey("coins"), 1);  // reads come from memory
  mine.flush();
  EXPECT_EQ(mine.getIntegerForKey("coins"), 9);
}

}  // namespace
}  // namespace engine
