#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Halberd {

class SoldierConfig;

/// One soldier of the sandbox's list: its first name and a button for each team, which ask for it to be spawned.
class StandaloneSoldierSpawnButtonComponent final : public Component
{
    DECLARE_TYPE(StandaloneSoldierSpawnButtonComponent, Component);

public:
    static void Describe(TypeBuilder<StandaloneSoldierSpawnButtonComponent>& type);

    const Ref<SoldierConfig>& soldierConfig() const { return _soldierConfig; }
    /// Also shows the soldier's first name.
    void SetSoldierConfig(Ref<SoldierConfig> config);

    /// Raised with the soldier's id and "Blue" or "Red".
    Signal<uint32_t, const std::string&>& onClick() { return _onClick; }

    void ClickHandler(const std::string& team);

private:
    void OnStart() override;

    Handle<Engine::Button> _redButton;
    Handle<Engine::Button> _blueButton;
    Handle<Engine::Text> _soldierNameText;
    Ref<SoldierConfig> _soldierConfig;
    Signal<uint32_t, const std::string&> _onClick;
};

} // namespace Halberd
