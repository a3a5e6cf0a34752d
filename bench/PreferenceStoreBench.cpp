/*
 * Times a frame's worth of preference changes and their commit against a store file in a temporary
 * folder, named after the process id so that runs side by side keep apart.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

// One frame of a busy settings screen: 100 keys change (ints, floats and strings), then the end-of-frame
// commit.
void BM_PreferenceFrameOf100Writes(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lockup-prefs-bench-" + std::to_string(getpid()));
    // Process ids are reused, so a folder left by an earlier run could otherwise bring in its old
    // keys.
    std::filesystem::remove_all(folder);
    engine::Logger log;
    std::vector<std::string> keys;
    for (int index = 0; index < 100; ++index)
        keys.push_back("bench.key." + std::to_string(index));
    {
        // The inner block destroys the store before its folder is removed.
        engine::PreferenceStore store(folder / "prefs.db", log);
        int frame = 0;
        for (auto _ : state) {
            // The frame number goes into each value, so a key changes on every pass: key 4 gets
            // 4.5, then 5.0.
            ++frame;
            for (int index = 0; index < 100; ++index) {
                const std::string& key = keys[index];
                switch (index % 3) {
                    case 0:
                        store.SetInt(key, frame + index);
                        break;
                    case 1:
                        store.SetFloat(key, static_cast<float>(frame) * 0.5f + static_cast<float>(index));
                        break;
                    default:
                        store.SetString(key, "value " + std::to_string(frame));
                        break;
                }
            }
            store.Commit();
        }
        // Counts single writes, so the reported rate is writes per second with the commits' time
        // included.
        state.SetItemsProcessed(state.iterations() * 100);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceFrameOf100Writes)->Unit(benchmark::kMicrosecond);

}  // namespace
