#pragma once

#include "framework/states/StateController.h"
#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Canvas;
}

namespace Halberd {

class BattleModel;

/// Shows the battle's interface only while the game is in its battle and the battle goes on: not from the outro on,
/// nor during a manual set-up. It must sit outside the root that it shows.
class BattlePlayerView final : public VantorComplientView
{
    DECLARE_TYPE(BattlePlayerView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BattlePlayerView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnApplicationStateChanged(StateController* from, StateController& to);
    void OnBattleStateChanged(BattleStateType state);
    void Refresh();

    Handle<SceneObject> _root;
    Handle<Engine::Canvas> _canvas;
    Handle<BattleModel> battleModel;
};

} // namespace Halberd
