#pragma once

#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Engine {
class Sprite;
}

namespace Halberd {

class HB_ButtonState;

/// A standard button that can also be LOADING, when it shows an indicator and ignores the pointer.
class HB_LoadingButton final : public HB_StandardButton
{
    DECLARE_TYPE(HB_LoadingButton, HB_StandardButton);

public:
    static constexpr ButtonStateEnum LOADING_STATE_ID = ButtonStateEnum::LOADING;

    static void Describe(TypeBuilder<HB_LoadingButton>& type);

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

    Ref<Sprite> _loadingBackground;
    Handle<SceneObject> _loadingIndicator;
};

} // namespace Halberd
