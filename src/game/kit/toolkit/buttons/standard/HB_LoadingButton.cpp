/*
 * Adds a loading look to the standard ones and ties an indicator to that state.
 */
#include "game/kit/toolkit/buttons/standard/HB_LoadingButton.h"

#include "engine/render/textures/Sprite.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"

namespace Halberd {
namespace {

constexpr Color INACTIVE_TINT = CustomColorHelper::DISABLE_GREY_ALPHA;

} // namespace

void HB_LoadingButton::Describe(TypeBuilder<HB_LoadingButton>& type)
{
    type.Field("loadingBackground", &Self::_loadingBackground);
    type.Field("loadingIndicator", &Self::_loadingIndicator).Required();
}

void HB_LoadingButton::InitStates()
{
    // Keeps all the standard looks, which the loading look then joins.
    Super::InitStates();
    AddLook(LOADING_STATE_ID, {.sprite = _loadingBackground, .color = INACTIVE_TINT, .isInteractable = false});
}

void HB_LoadingButton::OnCustomStateChanged(HB_ButtonState& state)
{
    // The comparison also switches the indicator off, so leaving the state for any other needs no
    // extra step.
    _loadingIndicator->SetActive(state.stateId == LOADING_STATE_ID);
}

} // namespace Halberd
