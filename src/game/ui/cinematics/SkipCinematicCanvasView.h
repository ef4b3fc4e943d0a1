#pragma once

#include "game/data/cinematics/CinematicConfig.h"
#include "game/data/effects/FxType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class Agent;
}

namespace Engine {
class Transform;
}

namespace Halberd {

class BattleCinematicModel;
class BattleCinematicService;
class PlayerSessionModel;

/// Shows the skip hint while a cinematic that a tap skips plays: the squad's intro, the duel after a victory, and an
/// order's cinematic that is due to play. A second object says whether the player's cinematics are on.
class SkipCinematicCanvasView final : public VantorComplientView
{
    DECLARE_TYPE(SkipCinematicCanvasView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SkipCinematicCanvasView>& type);

    // Set with the scene
    /// The hint; it keeps its authored state until the first cinematic.
    Handle<SceneObject> _root;
    Handle<SceneObject> _cinematicsText;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void EnableRoot();
    void DisableRoot();
    void UpdateCinematicsText(bool enabled);

    void OnIntroTriggered(const ArenaCinematicInfo&) { EnableRoot(); }
    void OnIntroStopped(uint32_t) { DisableRoot(); }
    void OnOrderCinematicTriggered(const std::vector<Ref<Quillon::Agent>>& agents, FxType fxType,
                                   const std::string& key);
    void OnOrderCinematicCameraStopped(Engine::Transform&, bool) { DisableRoot(); }

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<BattleCinematicModel> _battleCinematicModel;
    Handle<BattleCinematicService> _battleCinematicService;
};

} // namespace Halberd
