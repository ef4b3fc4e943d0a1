#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/flow/pause/BattlePauseToken.h"
#include "game/net/bridge/VantorComplientView.h"

#include <array>

namespace Quillon {
class Agent;
class ArchetypeModule;
class Environment;
} // namespace Quillon

namespace Engine {
class Image;
class Template;
struct PointerEvent;
} // namespace Engine

namespace Tessel {
class Timer;
}

namespace Halberd {

class AbilityModel;
class BattleModel;
class BattlePauseService;
class HB_BaseButton;
class HB_SelectSoldierOrderButton;
class HealthModule;
class SoldierOrderButtonView;
class SoldierOrdersModel;

/// How the player's soldiers cast their active abilities: one entry by soldier of the player's team, whose button casts
/// a ready ability or switches the soldier between casting by itself and waiting for the player; a mode button that
/// switches the whole team; a fold button; and a spotlight round a soldier who casts by the player's hand, for one
/// second of real time during which the battle waits. At the battle's end it hands the player's taps over to the
/// tracking.
///
/// Only the fast-progression population gets the entries. Every other player's soldiers get "AUTO_CAST" as soon as
/// their agents are assembled, so every battle scene must hold the bar, headless too.
class SoldierOrdersView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierOrdersView, VantorComplientView);

public:
    enum class SoldierOrderMode
    {
        NONE,
        AUTO,
        MANUAL,
    };

    struct SoldierOrder
    {
        Handle<SceneObject> portrait;
        Handle<Quillon::Agent> agent;
        uint32_t role = 0;
    };

    static constexpr uint32_t SPECIALIST_ROLE = 0x0A865DDD;
    static constexpr uint32_t ATTACKER_ROLE = 0x949111EB;
    static constexpr uint32_t HEAVY_ROLE = 0x43105ABB;
    /// Seconds of real time.
    static constexpr float SPOTLIGHT_DURATION = 1.0f;
    /// The spotlight's size against the interface's reference width of 1136.
    static constexpr float SPOTLIGHT_SIZE = 400.0f / 1136.0f;

    static void Describe(TypeBuilder<SoldierOrdersView>& type);

    /// NONE toggles.
    void SwitchMode(SoldierOrderMode forcedMode);
    void AbilityCastSpotlight(bool enabled, Quillon::Agent* target);
    void ShowHideButton(SceneObject& entry, bool show) const;

    /// Whether the player belongs to the population that gets the entries. It is the population's switch unless a tool
    /// or a test chooses.
    bool IsFastRPGPopulation() const { return _isFastRPGPopulation; }
    void SetFastRPGPopulation(bool isFastRPG) { _isFastRPGPopulation = isFastRPG; }

    SoldierOrderMode OrderMode() const { return _orderMode; }
    const std::vector<SoldierOrder>& SoldierOrders() const { return _soldierOrders; }
    const Handle<SceneObject>& ModeButton() const { return _modeButton; }

    /// True while the player has not stepped in.
    bool fullAuto = true;
    uint32_t modeSwitches = 0;
    std::array<uint32_t, 5> autoSoldier{};
    std::array<uint32_t, 5> abilityTrigger{};

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void OnEnvironmentAdded(int layerId);
    void BindEnvironment(Quillon::Environment& environment);
    void OnAgentAdded(Quillon::Agent& agent);
    void OnAgentInitialized(Quillon::Agent& agent);
    void OnAgentRemoved(Quillon::Agent& agent);
    void OnBattleStateChanged(BattleStateType state);
    void OnSetAutoMode(bool) { SwitchMode(SoldierOrderMode::AUTO); }

    void CreateModeButton();
    void CreateSoldierOrder(Quillon::Agent& agent);
    static void RegisterTutorialElement(HB_SelectSoldierOrderButton& button, const std::string& editorName);
    void BindEntryTaps(SoldierOrderButtonView& view);
    void CountOrderClick(const SoldierOrderButtonView& view);
    void CheckAutos();
    void SetModeLabel(std::string_view text) const;
    void OnModeButtonClicked(int);
    void OnSimpleModeButtonClicked(int);
    void RunAutoMode();
    void RunManualMode();
    void ShowEntries(bool show) const;
    void SortByRole() const;

    void OnDeployTag(Quillon::ArchetypeModule& module);
    void OnShowTag(Quillon::ArchetypeModule& module);
    void OnHideTag(Quillon::ArchetypeModule& module);
    void OnSoldierKilled(HealthModule& module);
    SoldierOrder* FindOrder(uint32_t agentId);

    void RefreshSpotlight();
    void OnSpotlightTimerStopped(Tessel::Timer& timer);
    void EndSpotlight();
    void Destroy();

    // Set with the scene
    Ref<Template> _soldierOrderTemplate;
    Ref<Template> _modeButtonTemplate;
    Handle<SceneObject> _hub;
    Handle<SceneObject> _bar;
    Handle<Image> _spotlight;
    Handle<HB_BaseButton> simpleModeButton;

    Handle<BattlePauseService> _battlePauseService;
    Handle<Quillon::Environment> _environment;
    Handle<BattleModel> _battleModel;
    Handle<SoldierOrdersModel> _soldierOrdersModel;
    Handle<AbilityModel> abilityModel;
    bool _isEnvironmentAwaited = false;
    bool _isFastRPGPopulation = PopulationsModel::IS_FAST_RPG_POPULATION;

    std::vector<uint32_t> _agentsId;
    std::vector<SoldierOrder> _soldierOrders;
    Handle<SceneObject> _modeButton;
    Handle<Quillon::Agent> _spotlightTarget;
    Handle<Quillon::Agent> _previousSpotlightTarget;
    Ref<Tessel::Timer> _spotlightTimer;
    /// Only the pause that the spotlight took is given back when it ends.
    BattlePauseToken _spotlightPause;
    SoldierOrderMode _orderMode = SoldierOrderMode::MANUAL;
    bool _onSimpleMode = false;
};

} // namespace Halberd
