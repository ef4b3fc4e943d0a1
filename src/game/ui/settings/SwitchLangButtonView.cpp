/*
 * Sets up a single icon button during Initialize and answers its click by loading the game scene
 * in single mode.
 */
#include "game/ui/settings/SwitchLangButtonView.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"

namespace Halberd {

void SwitchLangButtonView::Describe(TypeBuilder<SwitchLangButtonView>& type)
{
    type.Field("button", &Self::_button).Required();
    type.Field("flags", &Self::_flags);
}

void SwitchLangButtonView::Initialize()
{
    Super::Initialize();
    InitializationComplete();
}

void SwitchLangButtonView::InitializationComplete()
{
    _button->InitButton();
    // State 0 is filled in before it is entered, so the button already has its callback when the
    // state takes effect.
    _button->SetState(0, {.callback = {this, &Self::ClickOnButton}});
    _button->ChangeState(0);
}

/// The game's first scene, which every other scene is loaded from.
void SwitchLangButtonView::ClickOnButton(int)
{
    Global<Scenes>().Load(SceneHelper::GAME_SCENE_NAME, SceneLoadMode::SINGLE);
}

} // namespace Halberd
