#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class AbilityWidget;
class LockWidget;

/// The card of one of a soldier's abilities: its icon, name, type and description, dimmed for a soldier not owned.
class SoldierInfoSheetAbilityWidget final : public Component
{
    DECLARE_TYPE(SoldierInfoSheetAbilityWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierInfoSheetAbilityWidget>& type);

    enum class AbilityType
    {
        ACTIVE_ABILITY = 1,
        PASSIVE_ABILITY = 2,
    };

    /// Once, before use. An empty level hides the level text.
    void Init(std::string_view unlockLevel);
    void SetAbilityData(bool isSoldierLocked, std::string_view name, bool isAbilityUnlocked, Ref<Sprite> icon,
                        std::string_view description, Color abilityColor, AbilityType type);
    void Hide(bool hide);

private:
    Handle<SceneObject> _abilityRoot;
    Ref<Template> _abilityTemplate;
    Handle<LockWidget> _lockWidget;
    Handle<Text> _name;
    Handle<Text> _description;
    Handle<Text> _abilityTypeText;
    Handle<Text> _cap;
    Ref<Template> _lockFeedbackTemplate;
    Handle<SceneObject> _lockFeedbackParent;
    Handle<AbilityWidget> _abilityWidget;
};

} // namespace Halberd
