#pragma once

#include "engine/device/Application.h"

namespace Engine {

/// The desktop's browser, screen saver and network.
class DesktopHost final : public ApplicationHost
{
public:
    /// Opens only web and mail addresses: the desktop would just as readily start a local program.
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool isKeptAwake) override;

    /// True when some network other than the loopback is up.
    bool IsInternetReachable() const override;

    /// What the allocator has handed out and not had back.
};

} // namespace Engine
