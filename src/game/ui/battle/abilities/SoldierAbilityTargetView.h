#pragma once

#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Template;
}

namespace Quillon {
class AbstractModule;
}

namespace Halberd {

class AbilityConfig;
class FeedbackModule;
class SoldierAbilityTargetBehaviour;

/// Lights a marker over the soldier whenever another soldier's active ability picks it as a target.
class SoldierAbilityTargetView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierAbilityTargetView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<SoldierAbilityTargetView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

private:
    void OnCustomDestroy() override;

    /// The feedback module may come after the canvas.
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void OnAbilityTargeted(Quillon::Agent& source, const AbilityConfig& config);

    Ref<Engine::Template> _abilityTemplate;
    Handle<FeedbackModule> _feedbackModule;
    Handle<SoldierAbilityTargetBehaviour> _abilityTargetBehaviour;
};

} // namespace Halberd
