// The cost of one key-length test (a write and a delete of the scratch value in
// the settings file), which the keys dialog runs on every keystroke in the key
// field. Wall-clock time, since the cost is waiting for the disk, not the CPU.
//
// FirstStart is what a first start writes before the main window shows: the
// default character sets and the three demonstration pairs, on an empty store.
//
// The settings file lies in a fresh folder below $CINDRAL_BENCH_DIR, else below
// the current working directory, so it is measured on a real disk (not on a
// memory file system); the folder is removed at the end.
#include "charsets/CharacterSetFamilies.h"
#include "keys/KeyStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

std::unique_ptr<KeyStore> store;
std::filesystem::path folder;

// The main window's key box, reduced to what the first start needs of it.
class SilentKeyList : public KeyListView
{
public:
    explicit SilentKeyList(KeyStore& keys) : keys_(keys) {}
    void ClearKeyBox() override {}
    void AppendKeyItem(const std::string&) override {}
    void SelectKeyItem(int index) override { selected_ = index; }
    void KeyBoxSelectionChanged() override { benchmark::DoNotOptimize(keys_.ChooseKey(selected_)); }
    void SetKeyIndex(int) override {}
    void SetCurrentKey(const SecretString&) override {}
    void SetStatusText(const std::string&) override {}
    void SetProgressPosition(int) override {}

private:
    KeyStore& keys_;
    int selected_ = 0;
};

void RunCanStoreKey(benchmark::State& state, const std::string& key)
{
    for (auto _ : state) benchmark::DoNotOptimize(store->CanStoreKey(key));
}

// A key of the length people type (the "Good Example" key has 69 characters),
// the longest key the store accepts, and one byte more (a refused write).
void CanStoreTypicalKey(benchmark::State& state) { RunCanStoreKey(state, std::string(69, 'k')); }
void CanStoreLongestKey(benchmark::State& state) { RunCanStoreKey(state, std::string(16383, 'k')); }
void CanStoreTooLongKey(benchmark::State& state) { RunCanStoreKey(state, std::string(16384, 'k')); }

void FirstStart(benchmark::State& state)
{
    int run = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::string path = (folder / ("first-start-" + std::to_string(run++) + ".db")).string();
        state.ResumeTiming();

        const TSettingsStore settings(path);
        EnsureDefaultSets(settings);
        KeyStore keys(settings);
        SilentKeyList view(keys);
        keys.LoadKeyList(view);

        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
}

void OneCallEach(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Repetitions(200)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(CanStoreTypicalKey)->Apply(OneCallEach);
BENCHMARK(CanStoreLongestKey)->Apply(OneCallEach);
BENCHMARK(CanStoreTooLongKey)->Apply(OneCallEach);
BENCHMARK(FirstStart)->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    folder = pattern;

    store = std::make_unique<KeyStore>(TSettingsStore((folder / "settings.db").string()));
    store->CanStoreKey("create the file and the subkey before measuring");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    store.reset();
    std::filesystem::remove_all(folder);
    return 0;
}
