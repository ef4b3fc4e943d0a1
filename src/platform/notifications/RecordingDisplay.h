#pragma once

#include "platform/notifications/NotificationDisplay.h"

#include <filesystem>

namespace Engine {

/// Shows nothing, and keeps what it was asked to show: for runs without a desktop, and for tests. Whether the player
/// has refused the game's notifications is kept in a file, as the desktop keeps its own settings.
class RecordingDisplay final : public NotificationDisplay
{
public:
    /// Without a file, the refusal is not kept.
    explicit RecordingDisplay(std::filesystem::path refusalFile = {});

    bool IsAvailable() override { return !_isRefused; }
    void Show(const Notification& notification) override;
    void WithdrawAll() override { _onScreen.clear(); }
    std::vector<int> TakeClicked() override;

    /// As if the player had clicked it.
    void Click(int id) { _clicked.push_back(id); }

    /// Every notification shown, the withdrawn ones too, oldest first.
    const std::vector<Notification>& Shown() const { return _shown; }

    /// Those shown and not withdrawn.
    const std::vector<Notification>& OnScreen() const { return _onScreen; }

    /// As if the player had turned the game's notifications off, or on again, in the desktop's settings.
    void SetRefused(bool isRefused);

private:
    std::filesystem::path _refusalFile;
    bool _isRefused = false;
    std::vector<Notification> _shown;
    std::vector<Notification> _onScreen;
    std::vector<int> _clicked;
};

} // namespace Engine
