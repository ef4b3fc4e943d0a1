#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Halberd {

class AbilityModel;
class BattleModel;
class BattleSoldiersModel;
class ConstantsConfigModel;

/// The player's mana gauges, one image per point. It also sets up both teams' mana when the battle scene opens and
/// refills both every frame of a running battle, so every battle scene must hold one, headless too.
class ManaView final : public VantorComplientView
{
    DECLARE_TYPE(ManaView, VantorComplientView);

public:
    static void Describe(TypeBuilder<ManaView>& type);

    /// Gauge i stands for mana point i + 1.
    std::vector<Handle<Engine::Image>> gauges;
    /// Shown by whatever reacts to "EvGaugeOut"; the view only hides it.
    Handle<SceneObject> alertRoot;
    Handle<Engine::Text> manaText;
    Handle<Engine::Image> IconMana;
    /// What is shown and hidden. The view itself keeps running, since it refills the mana.
    Handle<SceneObject> root;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void PlayerManaUpdated(bool isGain, std::string_view team);
    void PlayerManaNeeded();
    void BattleStateChangedHandler(BattleStateType state);
    void OnActionCamBegin(bool showBossInterface);
    void OnActionCamEnd(bool showBossInterface);
    void UpdateView();
    void SetShown(bool isShown);
    void SetTextColor(Color color);

    Handle<AbilityModel> abilityModel;
    Handle<BattleModel> battleModel;
    Handle<ConstantsConfigModel> constantsConfigModel;
    Handle<BattleSoldiersModel> battleSoldiersModel;
    bool isActionCamOn = false;
};

} // namespace Halberd
