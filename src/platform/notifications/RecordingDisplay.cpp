/*
 * Keeps a full history of what was shown beside the list still on screen, and lets a caller play
 * the player's clicks and refusal.
 */
#include "platform/notifications/RecordingDisplay.h"

#include "base/files/Files.h"

namespace Engine {

// The file's existence alone means refusal; its content is not read.
RecordingDisplay::RecordingDisplay(std::filesystem::path refusalFile)
    : _refusalFile(std::move(refusalFile)), _isRefused(!_refusalFile.empty() && exists(_refusalFile))
{
}

void RecordingDisplay::SetRefused(bool isRefused)
{
    _isRefused = isRefused;
    if (_refusalFile.empty()) {
        return;
    }
    if (isRefused) {
        create_directories(_refusalFile.parent_path());
        Files::Write(_refusalFile, "refused");
    } else {
        remove(_refusalFile);
    }
}

void RecordingDisplay::Show(const Notification& notification)
{
    _shown.push_back(notification);
    // A notification shown again under its id moves to the end of the list.
    std::erase_if(_onScreen, [&](const Notification& shown) { return shown.id == notification.id; });
    _onScreen.push_back(notification);
}

std::vector<int> RecordingDisplay::TakeClicked()
{
    // Hands the clicks over and leaves none, so each is told once.
    return std::exchange(_clicked, {});
}

} // namespace Engine
