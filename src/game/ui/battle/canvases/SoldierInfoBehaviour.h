#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

/// The panel over a soldier that an order or an ability may pick: its level, its role and, for an enemy, whether it
/// is a boss or an elite.
class SoldierInfoBehaviour final : public Component
{
    DECLARE_TYPE(SoldierInfoBehaviour, Component);

public:
    static void Describe(TypeBuilder<SoldierInfoBehaviour>& type);

    /// An empty status hides its line.
    void Initialize(Ref<Engine::Sprite> roleSprite, const std::string& levelText, const std::string& statusText);

private:
    Color _textColor = CustomColorHelper::SUN_YELLOW;
    Handle<Engine::Text> _soldierLevel;
    Handle<Engine::Text> _soldierStatus;
    Handle<Engine::Image> _soldierRole;
};

/// A soldier's name over its canvas.
class SoldierNameBehaviour final : public Component
{
    DECLARE_TYPE(SoldierNameBehaviour, Component);

public:
    static void Describe(TypeBuilder<SoldierNameBehaviour>& type);

    /// Empty without a text.
    std::string soldierName() const;
    void SetSoldierName(const std::string& name);

private:
    Handle<Engine::Text> _soldierName;
};

} // namespace Halberd
