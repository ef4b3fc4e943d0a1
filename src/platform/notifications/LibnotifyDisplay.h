#pragma once

#include "platform/notifications/NotificationDisplay.h"

#include <memory>
#include <string>

namespace Engine {

/// Shows the notifications on the desktop, through its notification server on the session's message bus. A click
/// on one is heard while the game runs, as the bus's messages are read in every frame.
class LibnotifyDisplay final : public NotificationDisplay
{
public:
    /// The name under which the desktop lists the game's notifications.
    explicit LibnotifyDisplay(const std::string& applicationName);
    ~LibnotifyDisplay() override;

    bool IsAvailable() override;
    void Show(const Notification& notification) override;
    void WithdrawAll() override;
    std::vector<int> TakeClicked() override;

    /// What the library keeps, apart from this header.
    struct State;

private:
    std::unique_ptr<State> _state;
};

} // namespace Engine
