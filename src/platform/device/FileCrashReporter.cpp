#include "platform/device/FileCrashReporter.h"

#include "base/files/Files.h"

#include <fmt/format.h>

namespace Engine {

FileCrashReporter::FileCrashReporter(std::filesystem::path file) : _file(std::move(file)) {}

bool FileCrashReporter::IsCollectionEnabled() const
{
    const std::scoped_lock lock(_mutex);
    return _isCollectionEnabled;
}

void FileCrashReporter::SetCollectionEnabled(bool isEnabled)
{
    const std::scoped_lock lock(_mutex);
    _isCollectionEnabled = isEnabled;
}

void FileCrashReporter::SetUserId(std::string_view userId)
{
    const std::scoped_lock lock(_mutex);
    _userId = userId;
}

void FileCrashReporter::Log(std::string_view line)
{
    Append(line);
}

void FileCrashReporter::RecordException(const std::exception& exception)
{
    Append(std::string("Exception: ") + exception.what());
}

void FileCrashReporter::Append(std::string_view text)
{
    const std::scoped_lock lock(_mutex);
    if (!_isCollectionEnabled) {
        return;
    }
    std::error_code error;
    if (std::filesystem::file_size(_file, error) > MAX_FILE_BYTES && !error) {
        std::filesystem::rename(_file, _file.string() + ".old", error);
    }
    std::filesystem::create_directories(_file.parent_path(), error);
    Files::Append(_file, fmt::format("[{}] {}\n", _userId, text), Files::Access::OWNER);
}

} // namespace Engine
