#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class Environment;
}

namespace Engine {
class TimelineDirector;
}

namespace Halberd {

class BattleCinematicService;
class BattleSoldiersModel;

/// Connects a timeline director of the battle scene to the game: its clips ask for a camera cut or the normal blend
/// and hide or show the battle's interface for an action camera, and the director pauses and resumes with the battle's
/// AI world, the first one there is.
class CinematicTimelineView final : public VantorComplientView
{
    DECLARE_TYPE(CinematicTimelineView, VantorComplientView);

public:
    static void Describe(TypeBuilder<CinematicTimelineView>&) {}

    /// True cuts between the rig's cameras, false brings its normal blend back. Needs a world to follow.
    void SetCameraCut(bool blendCut);

    /// Notifies only a change.
    void ShowUI(bool showUI, bool showBossUI);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnEnvironmentAdded(int layerId);
    void OnEnvironmentPaused(Quillon::Environment& environment);
    void OnEnvironmentResumed(Quillon::Environment& environment);
    void OnTimelineDirectorStopped(Engine::TimelineDirector&) {}

    Handle<Quillon::Environment> environment;
    Handle<Engine::TimelineDirector> playerDirector;
    Handle<BattleCinematicService> battleCinematicService;
    Handle<BattleSoldiersModel> battleSoldiersModel;
    bool showStamp = true;
    bool bossStamp = true;
    bool _isEnvironmentAwaited = false;
};

} // namespace Halberd
