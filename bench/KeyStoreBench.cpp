// The cost of one key-length test (a write and a delete of the scratch value in
// the settings file), which the keys dialog runs on every keystroke in the key
// field. Wall-clock time, since the cost is waiting for the disk, not the CPU.
//
// FirstStart is what a first start writes before the main window shows: the
// default character sets and the three demonstration pairs, on an empty store.
//
// PasswordDerivation is what protecting the stored pairs costs once per start
// of the window and once per run of cindral-cli: Argon2id with the costs of a
// new salt. Its time (real and CPU) and the memory it took (the growth of the
// process's peak resident size) are printed. CliKeys runs `cindral-cli keys` on
// stored pairs, plain and protected by a password (given in a file), to show
// what the derivation adds to a whole run.
//
// The settings file lies in a fresh folder below $CINDRAL_BENCH_DIR, else below
// the current working directory, so it is measured on a real disk (not on a
// memory file system); the folder is removed at the end.
#include "charsets/CharacterSetFamilies.h"
#include "keys/KeyStore.h"
#include "keys/PasswordKeys.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const long residentAtStart = PeakResidentKiB();

void PasswordDerivation(benchmark::State& state)
{
    const PasswordCosts costs = PasswordCosts::Standard();
    const SecretString password("a password of the usual length");
    const std::string salt(kPasswordSaltBytes, 's');
    SecretString master;
    for (auto _ : state) {
        if (!DeriveMasterKey(password, salt, costs, master)) state.SkipWithError("no memory for the derivation");
    }
    state.counters["passes"] = costs.passes;
    state.counters["memory_MiB"] = costs.memoryKiB / 1024.0;
    state.counters["peak_growth_MiB"] = static_cast<double>(PeakResidentKiB() - residentAtStart) / 1024.0;
}

// One run of cindral-cli keys on the settings file; its output goes nowhere.
void RunCliKeys(const std::string& settings, const std::string& passwordFile)
{
    std::vector<std::string> arguments = {CINDRAL_CLI_PATH, "keys", "--settings", settings};
    if (!passwordFile.empty()) {
        arguments.push_back("--password-file");
        arguments.push_back(passwordFile);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, CINDRAL_CLI_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

void CliKeys(benchmark::State& state)
{
    const bool protectedPairs = state.range(0) != 0;
    const std::string settings = (folder / (protectedPairs ? "protected.db" : "plain.db")).string();
    const std::string passwordFile = protectedPairs ? (folder / "password.txt").string() : std::string();
    if (!std::filesystem::exists(settings)) {
        KeyStore keys{TSettingsStore(settings)};
        SilentKeyList view(keys);
        keys.LoadKeyList(view);
        if (protectedPairs) {
            keys.ActivatePassword(SecretString("a password of the usual length"), 1);
            std::ofstream(passwordFile) << "a password of the usual length\n";
        }
    }
    for (auto _ : state) RunCliKeys(settings, passwordFile);
    state.SetLabel(protectedPairs ? "protected by a password" : "plain");
}

void OneCallEach(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Repetitions(200)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(PasswordDerivation)->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(CliKeys)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
    benchmark::kMillisecond);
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
