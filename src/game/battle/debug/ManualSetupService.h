#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class AMissionConfig;
class BattleConfig;
class BattlesConfigModel;
class ItemsConfigModel;
class ManualSetupModel;
class SoldiersConfigModel;

/// The QA tool's manual battle set-up: it fills the set-up from a mission or a battle of the configuration.
class ManualSetupService final : public VantorComplientService
{
    DECLARE_TYPE(ManualSetupService, VantorComplientService);

public:
    /// The mission, its arena and, when it is configured, its battle.
    void SetMissionRef(const AMissionConfig& mission);

    /// The battle and its template, and the enemy slots that the battle's waves reach, five a wave.
    void SetBattleRef(const BattleConfig& battle);

private:
    void Start() override;
    void OnCustomTesselReady() override;

    Handle<BattlesConfigModel> _battles;
    Handle<ItemsConfigModel> _items;
    Handle<SoldiersConfigModel> _soldiers;
    Handle<ManualSetupModel> _setupModel;
};

} // namespace Halberd
