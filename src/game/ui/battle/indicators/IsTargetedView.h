#pragma once

#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Template;
}

namespace Quillon {
class ArchetypeModule;
}

namespace Halberd {

class HealthModule;
class IsTargetedBehaviour;

/// Counts the living enemies that aim at one of the player's soldiers and shows the count on the ground under it.
class IsTargetedView final : public AbstractSoldierView
{
    DECLARE_TYPE(IsTargetedView, AbstractSoldierView);

public:
    static void Describe(TypeBuilder<IsTargetedView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

private:
    void OnCustomDestroy() override;

    void OnDeployTagAdded(Quillon::ArchetypeModule& module);
    void OnDeployTagRemoved(Quillon::ArchetypeModule& module);
    void OnTargetedByAgentSetChanged(HealthModule& module);
    void OnOppenentAgentKilled(HealthModule& module);
    void OnKilled(HealthModule& module);
    void Recount();
    void RemoveMarker();

    Ref<Engine::Template> _isTargetedTemplate;
    Handle<Quillon::ArchetypeModule> _archetypeModule;
    Handle<HealthModule> _healthModule;
    Handle<IsTargetedBehaviour> _isTargetedBehaviour;
    /// The opponents' health modules whose death is bound.
    std::vector<Handle<HealthModule>> _opponentHealthModules;
};

} // namespace Halberd
