#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

/// Reports each external link that the game opens.
class UrlOpenTracker final : public AttributedTracker
{
    DECLARE_TYPE(UrlOpenTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "EXTERNAL_URL";

    UrlOpenTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnUrlOpened(const std::string& url);
};

} // namespace Halberd
