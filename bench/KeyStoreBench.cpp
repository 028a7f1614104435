// The cost of one key-length test (a write and a delete of the scratch value in
// the settings file), which the keys dialog runs on every keystroke in the key
// field. Wall-clock time, since the cost is waiting for the disk, not the CPU.
//
// The settings file lies in a fresh folder below $CINDRAL_BENCH_DIR, else below
// the current working directory, so it is measured on a real disk (not on a
// memory file system); the folder is removed at the end.
#include "keys/KeyStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

std::unique_ptr<KeyStore> store;

void RunCanStoreKey(benchmark::State& state, const std::string& key)
{
    for (auto _ : state) benchmark::DoNotOptimize(store->CanStoreKey(key));
}

// A key of the length people type (the "Good Example" key has 69 characters),
// the longest key the store accepts, and one byte more (a refused write).
void CanStoreTypicalKey(benchmark::State& state) { RunCanStoreKey(state, std::string(69, 'k')); }
void CanStoreLongestKey(benchmark::State& state) { RunCanStoreKey(state, std::string(16383, 'k')); }
void CanStoreTooLongKey(benchmark::State& state) { RunCanStoreKey(state, std::string(16384, 'k')); }

void OneCallEach(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Repetitions(200)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(CanStoreTypicalKey)->Apply(OneCallEach);
BENCHMARK(CanStoreLongestKey)->Apply(OneCallEach);
BENCHMARK(CanStoreTooLongKey)->Apply(OneCallEach);

} // namespace

int main(int argc, char** argv)
{
    const char* base = std::getenv("CINDRAL_BENCH_DIR");
    std::string pattern = (std::filesystem::path(base ? base : ".") / "keystore-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
    {
        std::perror(pattern.c_str());
        return 1;
    }
    const std::filesystem::path folder = pattern;

    store = std::make_unique<KeyStore>(TSettingsStore((folder / "settings.db").string()));
    store->CanStoreKey("create the file and the subkey before measuring");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    store.reset();
    std::filesystem::remove_all(folder);
    return 0;
}
