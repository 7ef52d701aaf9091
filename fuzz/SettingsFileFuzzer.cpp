// Fuzzes opening the SQLite settings store on a file of any bytes: reads never fail, a write
// reads back, and a file that is set aside keeps every byte it had.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzSupport.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

// Each input is written as the settings file of an emptied folder, opened as a store, read through
// the getters key by key and then written to once. When the store is closed, a file with the
// .corrupt ending, if one appeared, is compared with the input.
fs::path FreshFolder() {
    // The process id keeps fuzzers running side by side out of each other's folder.
    static const fs::path folder =
        fs::temp_directory_path() / ("longhaul-fuzz-settings-" + std::to_string(::getpid()));
    // A .corrupt file left by the previous input would fail the comparison with this one.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace longhaul::fuzz;
    QuietLog();
    const fs::path folder = FreshFolder();
    const fs::path file = folder / std::string(platform::SqliteSettingsStore::kFileName);
    const std::string bytes = AsText(data, size);
    // The temporary stream closes with this statement, so the bytes are written out before the
    // store opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
    {
        platform::SqliteSettingsStore store(file, std::chrono::milliseconds(0));
        for (const std::string& key : store.Keys()) {
            (void)store.Find(key);
            (void)store.GetInt(key);
            (void)store.GetFloat(key);
            (void)store.GetString(key);
        }
        store.SetString("fuzz.key", "written");
        Require(store.GetString("fuzz.key") == "written", "a write reads back");
    }
    const fs::path aside =
        folder / (std::string(platform::SqliteSettingsStore::kFileName) + ".corrupt");
    if (fs::exists(aside)) Require(ReadAll(aside) == bytes, "a file set aside keeps its bytes");
    return 0;
}
