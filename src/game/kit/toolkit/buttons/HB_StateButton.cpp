/*
 * Ties one callback to each state and raises the current state's callback on a click, passing the
 * state's id. Without a current state, a click does nothing.
 */
#include "game/kit/toolkit/buttons/HB_StateButton.h"

#include "engine/ui/graphics/Image.h"
#include "game/helpers/battle/GameplayConfigHelper.h"

namespace Halberd {

bool HB_StateButton::AddState(Ref<HB_State> state, ButtonCallback callback)
{
    if (state) {
        state->TakeDefaults(*this);
        // Cleared first, so the state ends up with this callback alone, even if it already had
        // listeners.
        state->callback.Clear();
        state->callback.Add(std::move(callback));
    }
    return Super::AddState(std::move(state));
}

void HB_StateButton::Click()
{
    if (const HB_State* state = FindState<HB_State>(CurrentStateId())) {
        state->callback.Raise(CurrentStateId().value);
    }
}

void HB_StateButton::Press(bool isPressed)
{
    Super::Press(isPressed);
    Image* background = Graphics().ImageAt(0);
    if (!background) {
        return;
    }
    if (isPressed) {
        background->SetAlpha(GameplayConfigHelper::ALPHA_LEVEL_LOCKED);
    } else if (const HB_State* state = FindState<HB_State>(CurrentStateId())) {
        // Restores the whole colour, alpha included.
        background->SetColor(state->color);
    }
}

} // namespace Halberd
