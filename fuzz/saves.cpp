// What the game keeps on the device: the preferences file, which a damaged copy must never break, and the reward
// lists that a restart in the middle of a flow reads back from it.

#include "FuzzSupport.h"
#include "base/files/Files.h"
#include "engine/device/Preferences.h"
#include "game/meta/persistence/RewardListText.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace Base;

namespace {

std::filesystem::path SaveFolder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("halberd-fuzz-saves-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = FuzzText(data, size);
    const std::filesystem::path file = SaveFolder() / "preferences.json";
    // A damaged file is set aside beside the new one: start each input from an empty folder.
    std::filesystem::remove_all(SaveFolder());
    std::filesystem::create_directories(SaveFolder());
    Files::Write(file, text);
    {
        Engine::Preferences preferences(file);
        // A value that it kept writes and reads back as it was.
        const std::string kept = preferences.GetString("INBOX");
        preferences.SetString("INBOX", kept);
        preferences.Save();
        if (Engine::Preferences(file).GetString("INBOX") != kept) {
            std::abort();
        }
    }
    const OrderedMap<uint32_t, int> rewards = Halberd::RewardListText::ReadRewards(text);
    if (Halberd::RewardListText::ReadRewards(Halberd::RewardListText::Write(rewards)) != rewards) {
        std::abort();
    }
    (void)Halberd::RewardListText::ReadLists(text);
    ForgetConsole();
    return 0;
}
