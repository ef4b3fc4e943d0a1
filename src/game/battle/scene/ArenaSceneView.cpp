/*
 * Reacts to signals: Initialize fetches the models and services, then binds one handler to the
 * battle state and four to the cinematic service, and OnDestroy undoes those bindings. The state
 * handler compares the current arena with the scene this view sits in, sets the root and the
 * preset to match, and fills the renderer list at the intro. The order cinematic handlers move
 * that list between two layers, while the boss entry handlers switch the preset alone.
 */
#include "game/battle/scene/ArenaSceneView.h"

#include "engine/render/scene/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/arena/ArenaPresetManagerView.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/template/BattleTemplateService.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/BattleModel.h"

namespace Halberd {
namespace {

constexpr char CINEMATIC_LAYER[] = "Cinematic";
constexpr char DEFAULT_LAYER[] = "Default";

} // namespace

void ArenaSceneView::Describe(TypeBuilder<ArenaSceneView>& type)
{
    type.Field("root", &Self::_root);
    type.Field("anchorRoot", &Self::_anchorRoot);
}

void ArenaSceneView::Initialize()
{
    _arenaModel = GetModel<ArenaModel>();
    _battleModel = GetModel<BattleModel>();
    _battleTemplateService = GetService<BattleTemplateService>();
    _battleCinematicService = GetService<BattleCinematicService>();
    _arenaPresetManagerView = &Owner().RequireComponent<ArenaPresetManagerView>();
    InitializationComplete();
}

void ArenaSceneView::InitializationComplete()
{
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChanged});
    // Runs the handler once by hand, so a view created after the state was set still starts out
    // right. The members fetched in Initialize must be in place by now, since the handler uses
    // them at once.
    OnBattleStateChanged(_battleModel->BattleState());
    _battleCinematicService->orderCinematicTriggered.Bind({this, &Self::OnOrderCinematicTriggered});
    _battleCinematicService->orderCinematicCameraStopped.Bind({this, &Self::OnOrderCutsceneCameraStopped});
    _battleCinematicService->soldierBossEntryCinematicStarted.Bind({this, &Self::OnBossEntryCinematicStarted});
    _battleCinematicService->soldierBossEntryCinematicStopped.Bind({this, &Self::OnBossEntryCinematicStopped});
}

void ArenaSceneView::OnDestroy()
{
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    if (_battleCinematicService) {
        _battleCinematicService->orderCinematicTriggered.Unbind({this, &Self::OnOrderCinematicTriggered});
        _battleCinematicService->orderCinematicCameraStopped.Unbind({this, &Self::OnOrderCutsceneCameraStopped});
        _battleCinematicService->soldierBossEntryCinematicStarted.Unbind({this, &Self::OnBossEntryCinematicStarted});
        _battleCinematicService->soldierBossEntryCinematicStopped.Unbind({this, &Self::OnBossEntryCinematicStopped});
    }
}

bool ArenaSceneView::IsCurrentArena() const
{
    // The match is by scene name, so an arena's configured scene has to be spelled exactly like
    // the scene that holds this view. With no current arena the answer is false.
    const Ref<ArenaConfig>& arena = _arenaModel->CurrentArena();
    return arena && arena->scene == Owner().GetScene()->Name();
}

void ArenaSceneView::OnBattleStateChanged(BattleStateType state)
{
    const bool isCurrent = IsCurrentArena();
    const bool visible = state != BattleStateType::OUT_OF_BATTLE && isCurrent;
    _root->SetActive(visible);
    _arenaPresetManagerView->SetCurrentPresetActive(visible);
    // A view of another arena has hidden its root by now and stops here, leaving the anchors and
    // the renderer list alone.
    if (!isCurrent) {
        return;
    }
    if (state == BattleStateType::CLEAN) {
        _battleTemplateService->DisableAnchors(*_anchorRoot);
    } else if (state == BattleStateType::INTRO) {
        _battleTemplateService->EnableAnchors(*_anchorRoot);
        InitRenderers();
    }
}

void ArenaSceneView::InitRenderers()
{
    // Inactive renderers are included because one that is switched on later must already be on the
    // right layer.
    const std::vector<Renderer*> found = _root->GetComponentsInChildren<Renderer>(Inactive::INCLUDE);
    renderers.assign(found.begin(), found.end());
}

void ArenaSceneView::SetRenderersLayer(std::string_view layerName) const
{
    const int layer = Layer::Named(layerName).index;
    for (const Handle<Renderer>& renderer : renderers) {
        // The list is a snapshot from the intro, so a renderer destroyed since then leaves an
        // empty handle to step over.
        if (renderer) {
            renderer->Owner().layer = layer;
        }
    }
}

void ArenaSceneView::OnOrderCinematicTriggered(const std::vector<Ref<Quillon::Agent>>&, FxType fx, const std::string&)
{
    // Some effects play no order cinematic, and for those the renderers stay where they are. The
    // way back to the default layer has no such test, as setting that layer twice changes nothing.
    if (_battleCinematicService->ShouldPlayOrderCinematic(fx)) {
        SetRenderersLayer(CINEMATIC_LAYER);
    }
}

void ArenaSceneView::OnOrderCutsceneCameraStopped(Engine::Transform&, bool)
{
    SetRenderersLayer(DEFAULT_LAYER);
}

void ArenaSceneView::OnBossEntryCinematicStarted()
{
    OnLightSwitch(false);
}

void ArenaSceneView::OnBossEntryCinematicStopped()
{
    OnLightSwitch(true);
}

void ArenaSceneView::OnLightSwitch(bool on)
{
    _arenaPresetManagerView->SetCurrentPresetActive(on);
}

} // namespace Halberd
