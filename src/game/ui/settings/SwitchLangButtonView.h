#pragma once

#include "framework/tessel/AbstractView.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Halberd {

class HB_StandardIconButton;

/// A button that starts the game again from its first scene, so that everything is loaded anew in the language chosen.
class SwitchLangButtonView final : public Tessel::AbstractView
{
    DECLARE_TYPE(SwitchLangButtonView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<SwitchLangButtonView>& type);

private:
    void Initialize() override;

    void InitializationComplete();
    void ClickOnButton(int);

    Handle<HB_StandardIconButton> _button;
    /// The flags of the languages, for the scene's own use.
    std::vector<Ref<Sprite>> _flags;
};

} // namespace Halberd
