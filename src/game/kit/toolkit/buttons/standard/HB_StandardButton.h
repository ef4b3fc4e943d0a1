#pragma once

#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/IButtonAnimationReceiver.h"

namespace Engine {
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class BadgeNotificationWidget;

/// The everyday button, with a background for each kind of state. It clicks in every one of them, locked and disabled
/// too: the callback of the state decides what happens.
class HB_StandardButton : public HB_BaseButton, public IButtonAnimationReceiver
{
    DECLARE_TYPE(HB_StandardButton, HB_BaseButton);

public:
    static void Describe(TypeBuilder<HB_StandardButton>& type);

    /// Added to the button's object when the template has none.
    BadgeNotificationWidget& BadgeNotification();

    Handle<SceneObject> Back() const final { return _backParent; }
    Handle<SceneObject> Mid() const final { return _midParent; }
    Handle<SceneObject> Front() const final { return _frontParent; }

protected:
    void InitStates() override;
    void AdditionalInitialisation() override { InitializeAnimations(); }
    bool AlphaLevelLockedBackgroundOnPress() const override { return true; }

    Ref<Sprite> _lockBackground;
    Ref<Sprite> _disabledBackground;
    Ref<Sprite> _ctaBackground;
    Ref<Sprite> _badActionBackground;

private:
    void InitializeAnimations();

    Handle<BadgeNotificationWidget> _badgeNotification;
    Handle<SceneObject> _backParent;
    Handle<SceneObject> _midParent;
    Handle<SceneObject> _frontParent;
    Ref<Template> _backAnimTemplate;
    Ref<Template> _midAnimTemplate;
    Ref<Template> _frontAnimTemplate;
};

} // namespace Halberd
