#pragma once

#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Template;
struct PointerEvent;
} // namespace Engine

namespace Quillon {
class AbstractModule;
class ArchetypeModule;
class ArchetypeRule;
} // namespace Quillon

namespace Halberd {

class AbilityConfig;
class AbilityModule;
class HB_SelectSoldierOrderButton;
class SoldierOrdersModel;
class StatusModule;
enum class StatusKind : std::uint32_t;

/// One soldier's button in the order bar: it lights when the soldier's active ability is ready, locks under a rule
/// that outranks abilities or a status that forbids casting, casts the ready ability on a tap, and otherwise switches
/// the soldier between casting by itself and waiting for the player.
class SoldierOrderButtonView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierOrderButtonView, AbstractSoldierView);

public:
    /// Rules above the priority of abilities take the soldier out of the player's hands.
    static constexpr int ABILITY_RULE_PRIORITY = 5;

    /// With true and the soldier when it channels by the player's hand.
    using Spotlight = Delegate<void(bool, Quillon::Agent*)>;

    static void Describe(TypeBuilder<SoldierOrderButtonView>& type);

    /// Nothing for a view that has its agent already.
    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// What a tap on the button does, after the bar has counted it.
    void OnButtonClicked(const PointerEvent& event);

    /// Toggles the soldier's casting by itself.
    void SetAuto();

    const Handle<HB_SelectSoldierOrderButton>& soldierOrderButton() const { return _soldierOrderButton; }
    Spotlight spotlight;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void BindModule(Quillon::AbstractModule& module);
    void OnRuleChanged(Quillon::ArchetypeModule& module, Quillon::ArchetypeRule* rule);
    void OnAbilityCooldownEnded(AbilityModule& module, const AbilityConfig& config);
    void OnAbilityChannelStarted(AbilityModule& module, const AbilityConfig& config);
    void OnStatusAdded(StatusModule& module, StatusKind status, float duration);
    void OnStatusEnded(StatusModule& module, StatusKind status);
    void Unbind();

    Ref<Template> _soldierOrderButtonTemplate;
    Handle<HB_SelectSoldierOrderButton> _soldierOrderButton;
    Handle<SoldierOrdersModel> _soldierOrdersModel;
    Handle<Quillon::ArchetypeModule> _archetypeModule;
    Handle<AbilityModule> _abilityModule;
    Handle<StatusModule> _statusModule;
};

} // namespace Halberd
