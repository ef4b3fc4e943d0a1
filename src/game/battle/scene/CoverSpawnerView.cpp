/*
 * Sets up the covers at ARENA_SETUP, either at once or, if a bundle download is under way, from a
 * callback on the loading session. Both paths meet in FinalizeBattleSetup, which has the template
 * service replace the placeholders and then raises coversReady. Two cinematic signals later switch
 * the spawned covers off and on through SetCoverPoolActive, and BATTLE_END hands the clean-up to
 * the template service. GatherCovers stands apart and fills the placeholder list that the set-up
 * uses.
 */
#include "game/battle/scene/CoverSpawnerView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/arena/CoverComponent.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/template/BattleTemplateService.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/download/LoadingSession.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"

#include <algorithm>

namespace Halberd {

void CoverSpawnerView::Describe(TypeBuilder<CoverSpawnerView>& type)
{
    type.Field("covers", &Self::_covers);
}

void CoverSpawnerView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _arenaModel = GetTesselModel<ArenaModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _battleTemplateService = GetService<BattleTemplateService>();
    _battleCinematicService = GetService<BattleCinematicService>();
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    OnBattleStateChanged(_battleModel->BattleState());
    _battleCinematicService->cinematicPlayed.Bind({this, &Self::CinematicPlayedHandler});
    _battleCinematicService->orderCinematicCameraStopped.Bind({this, &Self::OrderCinematicCameraStoppedHandler});
}

void CoverSpawnerView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    if (_battleCinematicService) {
        _battleCinematicService->cinematicPlayed.Unbind({this, &Self::CinematicPlayedHandler});
        _battleCinematicService->orderCinematicCameraStopped.Unbind({this, &Self::OrderCinematicCameraStoppedHandler});
    }
    // The view may go while a download is still running, and its callback must not outlive it. The
    // callback is added only when bundles are enabled, hence the same test here.
    if (Vantor::Bundles::Instance().Enabled()) {
        Vantor::Bundles::Instance().State().RemoveUpdated({this, &Self::FinalizeBattleSetupOnBundleDownloadDone});
    }
}

void CoverSpawnerView::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::ARENA_SETUP) {
        const Vantor::Bundles& bundles = Vantor::Bundles::Instance();
        if (!bundles.Enabled() || !bundles.State().IsProceeding()) {
            FinalizeBattleSetup();
            return;
        }
        bundles.State().AddUpdated({this, &Self::FinalizeBattleSetupOnBundleDownloadDone});
        return;
    }
    if (state == BattleStateType::BATTLE_END) {
        _battleTemplateService->EndBattle();
    }
}

void CoverSpawnerView::FinalizeBattleSetupOnBundleDownloadDone(const Vantor::LoadingSession& session)
{
    // Updates also arrive while the download is still going on; those are ignored, and the first
    // one after it ends does the set-up.
    if (session.IsProceeding()) {
        return;
    }
    FinalizeBattleSetup();
    // Without this, the end of a later download would replace the covers a second time.
    Vantor::Bundles::Instance().State().RemoveUpdated({this, &Self::FinalizeBattleSetupOnBundleDownloadDone});
}

void CoverSpawnerView::FinalizeBattleSetup()
{
    _battleTemplateService->ReplaceCoversByAssets(_covers);
    // Raised after the replacement, so that listeners find the new covers in place.
    _battleModel->coversReady.Execute();
}

void CoverSpawnerView::CinematicPlayedHandler(bool playing)
{
    SetCoverPoolActive(!playing);
}

void CoverSpawnerView::OrderCinematicCameraStoppedHandler(Engine::Transform&, bool)
{
    SetCoverPoolActive(true);
}

void CoverSpawnerView::SetCoverPoolActive(bool on) const
{
    for (const Ref<CoverPoolObject>& cover : _battleTemplateService->currentCovers()) {
        // A pool entry may have no spawned instance, and then there is nothing to switch.
        if (!cover->Instance()) {
            continue;
        }
        // The children are switched and not the instance itself, whose own active flag stays as it
        // was.
        for (const Ref<SceneObject>& child : cover->Instance()->Children()) {
            child->SetActive(on);
        }
    }
}

void CoverSpawnerView::GatherCovers()
{
    std::vector<CoverComponent*> found = Global<Scenes>().FindComponents<CoverComponent>();
    // The sort is stable, so covers of equal size keep the order in which they were found: sizes
    // 2, 1, 2 become 1, 2, 2 with the two larger ones in their first order.
    std::ranges::stable_sort(found, {}, [](const CoverComponent* cover) { return static_cast<int>(cover->size); });
    _covers.assign(found.begin(), found.end());
}

} // namespace Halberd
