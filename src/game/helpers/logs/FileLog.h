#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/logging/SharedConditionalLogger.h"

#include <string>
#include <vector>

/// Runs a call of the file log in a build that lists FILELOG in LOG_SWITCHES; elsewhere neither the call nor its
/// arguments run: `FILELOG(Log(key, message, details));`.
#define FILELOG(call)                                                                                                  \
    do {                                                                                                               \
        if constexpr (::Halberd::FileLog::IS_ON) {                                                                     \
            ::Halberd::FileLog::call;                                                                                  \
        }                                                                                                              \
    } while (false)

namespace Halberd {

/// Keyed text logs kept for the process and written, one file a key, to a new numbered folder of the profile's
/// "FileLog" folder at each Write.
class FileLog
{
public:
    static constexpr bool IS_ON = Base::IsLogSwitchOn("FILELOG");
    static constexpr char FOLDER[] = "FileLog/";

    /// Adds "MESSAGE at FRAME\nINFO" and an empty line to the key's entries.
    static void Log(std::string_view key, std::string_view message, std::string_view info);

    /// Writes every key's entries to "KEY.txt" in a new folder, and returns the folder. The entries stay.
    static std::string Write();

    /// A new folder "log_NNNN/" one past the highest number there is, so that no older log is written over.
    static std::string GetDirectory();

    /// Keeps everything: the entries live for the process.
    static void Clear() {}

    /// The name of a key's file: without its spaces, colons and the word "Name".
    static std::string FileName(std::string_view key);

    static const OrderedMap<std::string, std::vector<std::string>>& logByKey();
};

} // namespace Halberd
