#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "game/data/symbols/TreeEnums.h"

namespace Engine {
class SceneObject;
class Sprite;
} // namespace Engine

namespace Quillon {
class LocomotionModule;
}

namespace Halberd {

class AbilityConfig;
class SoldierMarkerComponent;

/// Owns a soldier's ground marker, with the cast effect and the selection highlight beneath it: it keeps the marker
/// under the soldier, drives the cast effect's animator, and relays the texts, tactics, efficiencies, targeting and
/// team bonuses that the battle interface shows over the soldier.
class FeedbackModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(FeedbackModule, AbstractModule);

public:
    static constexpr char TRIGGER_CASTING[] = "IsCastingAbility";
    static constexpr char BOOL_DISABLE_ABILITY[] = "DisableAbility";
    static constexpr char BOOL_ABILITY_READY[] = "AbilityReady";

    /// How high above the soldier's feet the marker lies.
    static constexpr float MARKER_HEIGHT = 0.1f;

    /// Any of them may be null. The highlight starts hidden.
    FeedbackModule(Handle<SoldierMarkerComponent> marker, Handle<Engine::SceneObject> castEffect,
                   Handle<Engine::SceneObject> selectionHighlight);

    Signal<const std::string&, FeedbackEnum> textChanged;

    /// The index of the tactic of the soldier's side.
    Signal<int> tacticChanged;
    Signal<int> efficiencyAchieved;

    /// The caster, and its ability.
    Signal<Quillon::Agent&, const AbilityConfig&> abilityTargeted;

    /// A team bonus's entity id, with HIDE_TEAM_BONUS, SHOW_TEAM_BONUS or HIGHLIGHT_TEAM_BONUS.
    Signal<const std::string&, FeedbackEnum> teamBonusChanged;
    Signal<bool> AbilityEnabilityChanged;

    void ShowFeedback(FeedbackEnum type, int index);
    void ShowFeedback(const std::string& entityId, FeedbackEnum type);
    void SelectSoldier(bool isSelected);
    void EnableAbility(bool enable);
    void ShowAbility(bool ready);
    void SetAbilityIcon(const AbilityConfig& config, Ref<Engine::Sprite> icon);
    void RegisterEfficiency(int index) { efficiencyAchieved.Execute(index); }

    /// The colour is the presentation's business.
    void LaunchText(const std::string& text, Color color, FeedbackEnum type) { textChanged.Execute(text, type); }
    void ShowOrderSelection();
    void HideOrderSelection();

    const Handle<SoldierMarkerComponent>& marker() const { return _soldierMarker; }

    void Initialize(Quillon::Environment& environment) override;

    /// Its listeners stay.
    void Reset() override {}

protected:
    void OnDispose() override;

private:
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void ListenTo(Quillon::LocomotionModule& locomotion);
    void OnMoved(Quillon::LocomotionModule& locomotion);
    void OnAgentRemoved(Quillon::Agent& agent);
    void SetCastEffectBool(const char* name, bool value);

    Handle<SoldierMarkerComponent> _soldierMarker;
    Handle<Quillon::LocomotionModule> _locomotionModule;
    Handle<Quillon::Environment> _environment;
    Handle<Engine::SceneObject> _abilityCastFX;
    Handle<Engine::SceneObject> _selectedSoldierFX;
};

} // namespace Halberd
