#pragma once

#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Template;
}

namespace Quillon {
class Environment;
}

namespace Halberd {

class AbilityConfig;
class AbilityModule;
class SoldierPassiveAbilityBehaviour;

/// Pops the icon of a soldier's passive ability up over the soldier each time the ability starts.
class SoldierPassiveAbilityView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierPassiveAbilityView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<SoldierPassiveAbilityView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

private:
    void OnCustomDestroy() override;

    void OnAbilityStarted(AbilityModule& module, const AbilityConfig& config);
    void OnEnvironmentPaused(Quillon::Environment& environment);
    void OnEnvironmentResumed(Quillon::Environment& environment);

    Ref<Engine::Template> _passiveAbilityTemplate;
    Handle<AbilityModule> _abilityModule;
    Handle<SoldierPassiveAbilityBehaviour> _passiveAbilityBehaviour;
    /// Of the icon loaded last.
    std::optional<std::string> _previousAbilitySpritePath;
};

} // namespace Halberd
