#pragma once

#include "engine/device/CrashReporter.h"

#include <filesystem>
#include <mutex>
#include <string>

namespace Engine {

/// The desktop's crash reporter. While collection is on, it appends what the game reports to a file, each line under
/// the player's id; past a size, the file makes way for a new one and the old one is kept once.
class FileCrashReporter final : public CrashReporter
{
public:
    static constexpr uintmax_t MAX_FILE_BYTES = uintmax_t{1024} * 1024;

    explicit FileCrashReporter(std::filesystem::path file);

    bool IsCollectionEnabled() const override;
    void SetCollectionEnabled(bool isEnabled) override;
    void SetUserId(std::string_view userId) override;
    void Log(std::string_view line) override;
    void RecordException(const std::exception& exception) override;

    /// Until the program ends, a fatal signal is reported in the file too, while collection is on, as
    /// ReportFatalSignals says.
    void ReportCrashes();

private:
    void Append(std::string_view text);

    mutable std::mutex _mutex;
    std::filesystem::path _file;
    std::string _userId;
    bool _isCollectionEnabled = false;
};

/// Until the program ends, a fatal signal (a bad address, an abort, a bad instruction) is reported on the standard
/// error with the stack of the thread that failed, and in the file of the crash reporter that collects, before the
/// program ends as it would have. The game asks for it first of all, so that a crash before its first line still says
/// what happened where its output is read.
void ReportFatalSignals();

} // namespace Engine
