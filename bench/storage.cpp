// The save's two costs that a frame can feel: a read (served from memory) and a write (committed to
// the SQLite WAL before it returns).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace {
namespace fs = std::filesystem;

/// A store on a fresh save in a temporary folder, filled like a player's save (a few hundred keys).
struct TemporarySave {
  TemporarySave() {
    std::string pattern = (fs::temp_directory_path() / "bench-store-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir = pattern;
    store.open(dir);
    for (int i = 0; i < 300; ++i) store.setIntegerForKey("equipLevel_" + std::to_string(i), i);
  }
  ~TemporarySave() {
    store.close();
    fs::remove_all(dir);
  }
  fs::path dir;
  engine::KeyValueStore store;
};

void BM_StoreRead(benchmark::State& state) {
  TemporarySave save;
  int64_t sum = 0;
  for (auto _ : state) {
    sum += save.store.getIntegerForKey("equipLevel_150");
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StoreRead);

// Each write timed on its own so that the tail (a WAL checkpoint now and then) shows in p99.
void BM_StoreWrite(benchmark::State& state) {
  TemporarySave save;
  std::vector<double> micros;
  int32_t value = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    save.store.setIntegerForKey("goldNum", ++value);
    auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<size_t>(q * (micros.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_StoreWrite)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
