/*
 * Redraws a countdown from the time passed and the whole time. UpdateTimer turns them into the
 * share left, which drives the text, its colour and both halves of the dial. EnterBand finds the
 * colour and keeps the current band between calls, so that a band's events go out on entry and not
 * at each redraw.
 */
#include "game/presentation/scene-events/timed/TimerManager.h"

#include "base/types/MathCodecs.h"
#include "base/types/Type.h"
#include "engine/ui/text/Text.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

void TimerManager::sTextColorFromTimer::Describe(TypeBuilder<sTextColorFromTimer>& type)
{
    type.Field("percent", &sTextColorFromTimer::percent);
    type.Field("color", &sTextColorFromTimer::color);
    type.Field("outEvents", &sTextColorFromTimer::outEvents);
}

void TimerManager::Describe(TypeBuilder<TimerManager>& type)
{
    type.Field("colors", &Self::_colors);
}

void TimerManager::UpdateTimer(float curElaspedTime, float curTotalTime)
{
    const SceneObject* label = Owner().Find("text");
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    SceneObject* left = Owner().Find("FL");
    SceneObject* right = Owner().Find("FR");
    if (!text || !left || !right) {
        return;
    }
    const float secondsLeft = curTotalTime - curElaspedTime;
    const float remaining = curTotalTime != 0 ? secondsLeft / curTotalTime : 0;
    text->SetText(std::to_string(Math::RoundToInt(secondsLeft)));
    if (const std::optional<Color> color = EnterBand(remaining)) {
        text->SetColor(*color);
    }
    // At 0.75 the left half stands at -270 and the right at 0. From one half down only the right
    // turns, and the added 180 makes it start from 0: at 0.25 it stands at 90.
    if (remaining > 0.5f) {
        left->transform.SetLocalEulerAngles({0, 0, -360 * remaining});
        right->transform.SetLocalEulerAngles({});
    } else {
        left->SetActive(false);
        right->transform.SetLocalEulerAngles({0, 0, -360 * remaining + 180});
    }
}

/// Nothing beneath the last band.
std::optional<Color> TimerManager::EnterBand(float remaining)
{
    for (size_t index = 1; index < _colors.size(); ++index) {
        const sTextColorFromTimer& upper = _colors[index - 1];
        const sTextColorFromTimer& lower = _colors[index];
        if (remaining <= lower.percent) {
            continue;
        }
        // _iCurColor is empty at first, so the first band found sends its events too.
        if (std::exchange(_iCurColor, index) != index) {
            SendUIEvents(lower.outEvents, &Owner());
        }
        // Between entries at 1 and 0.5, a remaining of 0.6 gives a share of 0.2: a fifth of the
        // upper colour, four fifths of the lower.
        const float share = (remaining - lower.percent) / (upper.percent - lower.percent);
        return upper.color * share + lower.color * (1 - share);
    }
    return std::nullopt;
}

} // namespace Halberd
