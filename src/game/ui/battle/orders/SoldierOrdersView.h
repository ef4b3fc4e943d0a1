#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/ui/toolkit/VantorComplientView.h"

#include <array>

namespace Quillon {
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class BattleModel;

/// How the player's soldiers cast their active abilities. This game's population casts automatically: every soldier of
/// the player's team gets "AUTO_CAST" as soon as its agent is assembled, so every battle scene must hold one, headless
/// too. At the battle's end it hands the player's taps over to the tracking.
class SoldierOrdersView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierOrdersView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SoldierOrdersView>& type) {}

    /// True while the player has not stepped in.
    bool fullAuto = true;
    uint32_t modeSwitches = 0;
    std::array<uint32_t, 5> autoSoldier{};
    std::array<uint32_t, 5> abilityTrigger{};

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnEnvironmentAdded(int layerId);
    void BindEnvironment(Quillon::Environment& environment);
    void OnAgentAdded(Quillon::Agent& agent);
    void OnAgentInitialized(Quillon::Agent& agent);
    void OnAgentRemoved(Quillon::Agent& agent);
    void OnBattleStateChanged(BattleStateType state);
    void ReportTracking();
    void Destroy();

    Handle<Quillon::Environment> _environment;
    Handle<BattleModel> _battleModel;
    std::vector<uint32_t> _agentsId;
    bool _isEnvironmentAwaited = false;
};

} // namespace Halberd
