#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Transform;
}

namespace Vantor {
class LoadingSession;
}

namespace Halberd {

class ArenaModel;
class BattleCinematicService;
class BattleModel;
class BattleTemplateService;
class CoverComponent;

/// Finishes the battlefield when the arena is set up: once no bundle is downloading any more, it has the cover
/// placeholders replaced by the arena's covers and says that the covers are ready. It hides the covers while a
/// cinematic plays, and they go at the battle's end.
class CoverSpawnerView final : public VantorComplientView
{
    DECLARE_TYPE(CoverSpawnerView, VantorComplientView);

public:
    static void Describe(TypeBuilder<CoverSpawnerView>& type);

    /// In ascending order of size.
    const std::vector<Handle<CoverComponent>>& Covers() const { return _covers; }

    /// Replaces the placeholders by every active cover component of the loaded scenes, smallest size first. Only for
    /// preparing a battlefield.
    void GatherCovers();

    void SetCoverPoolActive(bool on) const;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void OnBattleStateChanged(BattleStateType state);
    void FinalizeBattleSetup();
    void FinalizeBattleSetupOnBundleDownloadDone(const Vantor::LoadingSession& session);
    void CinematicPlayedHandler(bool playing);
    void OrderCinematicCameraStoppedHandler(Engine::Transform& transform, bool skipped);

    std::vector<Handle<CoverComponent>> _covers;
    Handle<ArenaModel> _arenaModel;
    Handle<BattleModel> _battleModel;
    Handle<BattleTemplateService> _battleTemplateService;
    Handle<BattleCinematicService> _battleCinematicService;
};

} // namespace Halberd
