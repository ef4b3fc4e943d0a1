/*
 * Collects log entries by key in memory and writes them out on request. Log only appends to the
 * process-wide map; Write takes a new folder from GetDirectory and puts each key's joined entries
 * in the file that FileName gives. Nothing is removed afterwards, so a later Write repeats the
 * earlier entries in its own folder.
 */
#include "game/helpers/logs/FileLog.h"

#include "base/files/Files.h"
#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/loop/Time.h"
#include "game/helpers/paths/ConfigHelper.h"

#include <fmt/format.h>

#include <filesystem>

namespace Halberd {

namespace {

constexpr char LOG_PREFIX[] = "log_";

struct FileLogEntries
{
    OrderedMap<std::string, std::vector<std::string>> logByKey;
};

} // namespace

const OrderedMap<std::string, std::vector<std::string>>& FileLog::logByKey()
{
    return Global<FileLogEntries>().logByKey;
}

void FileLog::Log(std::string_view key, std::string_view message, std::string_view info)
{
    std::vector<std::string>& entries = Global<FileLogEntries>().logByKey.GetOrAdd(std::string(key));
    entries.push_back(fmt::format("{} at {}\n{}", message, Time::FrameCount(), info));
    entries.emplace_back("\n");
}

std::string FileLog::GetDirectory()
{
    const std::filesystem::path root = ConfigHelper::PersistantDataPath() + FOLDER;
    // The folder must exist before the loop, since directory_iterator throws on a missing one.
    std::filesystem::create_directories(root);
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || !name.starts_with(LOG_PREFIX)) {
            continue;
        }
        // The size of LOG_PREFIX includes its closing zero, hence the minus one. "log_0012" leaves
        // "0012", which counts as 12; a name without a number is ignored.
        if (const std::optional<int> number = Numbers::TryParse<int>(name.substr(std::size(LOG_PREFIX) - 1))) {
            highest = std::max(highest, *number);
        }
    }
    const std::filesystem::path folder = root / fmt::format("{}{:04}", LOG_PREFIX, highest + 1);
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

std::string FileLog::FileName(std::string_view key)
{
    std::string name = Strings::Replace(key, " ", "");
    name = Strings::Replace(name, ":", "");
    // This runs last, on the joined text: "Agent Name: Bob" becomes "AgentNameBob", then
    // "AgentBob".
    name = Strings::Replace(name, "Name", "");
    return name + ".txt";
}

std::string FileLog::Write()
{
    const std::string folder = GetDirectory();
    for (const auto& [key, entries] : logByKey()) {
        std::string text;
        for (const std::string& entry : entries) {
            text += entry;
            // This break is added to those inside the entry.
            text += '\n';
        }
        Files::Write(folder + FileName(key), text);
    }
    return folder;
}

} // namespace Halberd
