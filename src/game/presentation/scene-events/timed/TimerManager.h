#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Halberd {

/// A countdown dial, made of the children "text", "FL" and "FR". Whoever owns the countdown redraws it.
class TimerManager final : public Component
{
    DECLARE_TYPE(TimerManager, Component);

public:
    /// The colour at one share of the time left. The events are sent when the way down to it begins.
    struct sTextColorFromTimer
    {
        static void Describe(TypeBuilder<sTextColorFromTimer>& type);

        float percent = 0;
        Color color = Color::WHITE;
        std::vector<std::string> outEvents;
    };

    static void Describe(TypeBuilder<TimerManager>& type);

    void UpdateTimer(float curElaspedTime, float curTotalTime);

private:
    std::optional<Color> EnterBand(float remaining);

    /// By falling share.
    std::vector<sTextColorFromTimer> _colors;
    std::optional<size_t> _iCurColor;
};

} // namespace Halberd
