// Cost of saving the 19 part files: every part changed, two parts changed, and nothing changed; and a save of a
// player well into the game. A save that changes two parts must cost at most a third of writing all 19 files
// durably, and one that changes nothing writes no file. The folder lies under build/ when run from the project, so that
// flushes reach a real disk.
#include "game/core/persistence/SaveSystem.h"
#include "platform/files/DiskFileStore.h"
#include "platform/prefs/FilePreferences.h"
#include "support/QuietSaveEnvironment.h"
#include "support/SourceDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

class CountingStore : public platform::DiskFileStore {
public:
    explicit CountingStore(std::string root) : DiskFileStore(std::move(root), Access::Writable) {}
    void Write(std::string_view path, std::string_view bytes) override {
        ++writes;
        DiskFileStore::Write(path, bytes);
    }
    long writes = 0;
};

std::string BenchFolder() {
    std::string base =
        std::filesystem::is_directory("build") ? "build" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/pantrova-save-bench-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("can't make a folder for the save bench in " + base);
    return pattern;
}

// Changes `parts` parts of the root so that each of them writes new bytes.
void Touch(GameData& root, int stamp, int parts) {
    root.playerData->sessionNumber = stamp;
    if (parts < 2) return;
    root.narrativeData->currentStars = stamp;
    if (parts < 19) return;
    root.economyData->economyDataList[0].value.value = stamp;
    root.inventory->exampleData = stamp;
    root.selectionData->selectionList.clear();
    root.selectionData->selectionList.Add({std::to_string(stamp), "x"});
    root.progressionData->completion.level = stamp;
    root.uiSaveData->fameLevel = stamp;
    root.prefData->prefInt.values.clear();
    root.prefData->prefInt.values.Add(stamp);
    root.gameVarSaveData->gameVars.clear();
    root.gameVarSaveData->gameVars.Add({"v", stamp});
    root.dcSaveData->freeRerolls = stamp;
    root.achSaveData->totalCompleted = stamp;
    root.popupSaveData->testVariable = stamp;
    root.offerSaveData->levelDataForOfferPacks.clear();
    root.offerSaveData->levelDataForOfferPacks.Add({std::to_string(stamp), LevelResult::WIN, stamp, {}});
    root.remoteFilesData->remoteFilesData.clear();
    root.remoteFilesData->remoteFilesData.Add({GameRemoteData::RemoteDataType::Level, std::to_string(stamp)});
    root.chefStreakData->streak = stamp;
    root.ctaForrestSaveData->CTAForrestData.clear();
    root.ctaForrestSaveData->CTAForrestData.Add({CTA::TreeType::Idle, {}, {std::to_string(stamp), stamp, 0, {}}, {}});
    root.eventProgressData->eventProgressionObj = std::to_string(stamp);
    root.playerData->userRateUsSaveData->levelProgress = stamp;
    root.progressionData->tutorialSaveData->completedTutorials.clear();
    root.progressionData->tutorialSaveData->completedTutorials.Add(std::to_string(stamp));
}

// A save system on a fresh folder holding a first save; the folder goes with it.
struct BenchSave {
    BenchSave() { saves.SaveAllFiles(root); }
    ~BenchSave() { std::filesystem::remove_all(folder); }

    std::string folder = BenchFolder();
    CountingStore store{folder};
    platform::DiskFileStore platformStore{folder + "/.platform", platform::DiskFileStore::Access::Writable};
    platform::FilePreferences preferences{platformStore, "prefs.txt"};
    QuietSaveEnvironment environment{"[]"};
    SaveSystem saves{store, preferences, environment};
    GameData root;
};

void SaveChanging(benchmark::State& state) {
    int parts = static_cast<int>(state.range(0));
    BenchSave bench;
    bench.store.writes = 0;
    int stamp = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
        if (parts > 0) Touch(bench.root, ++stamp, parts);
        bench.saves.SaveAllFiles(bench.root);
    }
    state.counters["files_written_per_save"] =
        benchmark::Counter(static_cast<double>(bench.store.writes), benchmark::Counter::kAvgIterations);
}

// The reference: the 19 part files written one after another, each replaced durably on its own.
void WriteNineteenFilesDurably(benchmark::State& state) {
    std::string folder = BenchFolder();
    {
        platform::DiskFileStore store(folder, platform::DiskFileStore::Access::Writable);
        GameData root;
        int stamp = 0;
        for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
            root.playerData->sessionNumber = ++stamp;
            for (GameDataEnum part : AllGameDataParts())
                store.Write(SaveSystem::PartPath(part), root.PartJson(part));
        }
    }
    std::filesystem::remove_all(folder);
}

// Both costs measured side by side in one run: `ratio` is the time of a save that changes two parts over the time
// of writing all 19 files durably, and `within_a_third` is 1 when it is at most 1/3.
void TwoPartSaveAgainstNineteenFiles(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int rounds = 30;
    BenchSave bench;
    int stamp = 0;
    double ratio = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
        auto start = Clock::now();
        for (int i = 0; i < rounds; ++i) {
            bench.root.playerData->sessionNumber = ++stamp;
            for (GameDataEnum part : AllGameDataParts())
                bench.store.Write("all/" + SaveSystem::PartPath(part), bench.root.PartJson(part));
        }
        auto all = Clock::now() - start;
        start = Clock::now();
        for (int i = 0; i < rounds; ++i) {
            Touch(bench.root, ++stamp, 2);
            bench.saves.SaveAllFiles(bench.root);
        }
        auto two = Clock::now() - start;
        ratio = std::chrono::duration<double>(two).count() / std::chrono::duration<double>(all).count();
    }
    state.counters["ratio"] = ratio;
    state.counters["within_a_third"] = ratio <= 1.0 / 3.0 ? 1 : 0;
}

// A save of a player well into the game, from the part files the game wrote (the save's fuzzing seeds: the part's
// number, then the file), one part changed a save and its files written by the worker, as the game saves: what a
// save costs the frame's thread.
void SaveOfAPlayerWellIn(benchmark::State& state) {
    BenchSave bench;
    std::string seeds = PANTROVA_SOURCE_DIR + "/tests/fuzz/save";
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        if (!entry.path().filename().string().starts_with("part-")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.size() > 1)
            bench.store.Write(SaveSystem::PartPath(static_cast<GameDataEnum>(bytes[0])), bytes.substr(1));
    }
    bench.saves.LoadGameFile(bench.root);
    bench.saves.FlushInBackground(true);
    int stamp = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
        bench.root.playerData->sessionNumber = ++stamp;
        bench.saves.SaveAllFiles(bench.root);
        state.PauseTiming();
        bench.saves.Settle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(SaveOfAPlayerWellIn)->Unit(benchmark::kMicrosecond);
BENCHMARK(TwoPartSaveAgainstNineteenFiles)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteNineteenFilesDurably)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveChanging)->ArgName("changed_parts")->Arg(19)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);
