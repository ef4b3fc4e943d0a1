#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Halberd {

class BattleModel;
class TeamDeploymentModel;

/// The current wave out of the battle's waves, such as 02/05, shown while a wave runs. PvP battles have no waves to
/// show.
class WaveIndicatorView final : public VantorComplientView
{
    DECLARE_TYPE(WaveIndicatorView, VantorComplientView);

public:
    static constexpr char SEPARATOR[] = "/";

    static void Describe(TypeBuilder<WaveIndicatorView>& type);

private:
    void OnCustomViewInitialized() override;
    void OnCustomDestroy() override;
    void OnBattleStateChanged(BattleStateType state);

    Handle<Engine::Text> waveValueText;
    Handle<SceneObject> background;
    Handle<Engine::Animator> animator;
    Handle<BattleModel> battleModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
};

} // namespace Halberd
