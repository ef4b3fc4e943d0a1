/*
 * Switches the arena between its lighting presets, one scene each. Entering an arena whose scene
 * is the owner's calls Load, which settles the index and starts LoadRoutine; that gets the scene,
 * loads its ArenaPresetView, shifts the renderers' light map indexes and ends in AnnouncePreset.
 * _arenaPresetViews runs parallel to sceneNames and caches the views found, so going back to a
 * preset skips the scene load. Load stops the previous routine, so _currentIndex is the index the
 * running one works on.
 */
#include "game/battle/arena/ArenaPresetManagerView.h"

#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/battle/arena/ArenaPresetView.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/rendering/RenderConfig.h"
#include "game/flow/events/RenderingEvents.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// Renderers baked without light maps, or left out of the bake.
constexpr int NOT_LIGHT_MAPPED = -1;
constexpr int EXCLUDED_FROM_BAKE = 65534;

} // namespace

void ArenaPresetManagerView::RendererInfo::Describe(TypeBuilder<RendererInfo>& type)
{
    type.Field("renderer", &RendererInfo::renderer);
    type.Field("lightmapIndex", &RendererInfo::lightmapIndex);
    type.Field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void ArenaPresetManagerView::Describe(TypeBuilder<ArenaPresetManagerView>& type)
{
    type.Field("sceneNames", &Self::sceneNames);
    type.Field("rendererInfos", &Self::rendererInfos);
}

void ArenaPresetManagerView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _arenaModel = GetTesselModel<ArenaModel>(this);
    _arenaPresetViews.resize(sceneNames.size());
    InitializationComplete();
}

// Binds first and then handles an arena that is already current, because the event for it may have
// passed before this view was ready.
void ArenaPresetManagerView::InitializationComplete()
{
    _arenaModel->currentArenaEntered.Bind({this, &Self::OnArenaEntering});
    if (const Ref<ArenaConfig>& arena = _arenaModel->CurrentArena()) {
        OnArenaEntering(*arena);
    }
}

// The routine is stopped before the scenes go, so it can't resume on a view that is being
// destroyed.
void ArenaPresetManagerView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StopRoutine(loadRoutine);
    if (_arenaModel) {
        _arenaModel->currentArenaEntered.Unbind({this, &Self::OnArenaEntering});
    }
    Scenes& scenes = Global<Scenes>();
    for (const std::string& name : sceneNames) {
        if (Scene* scene = scenes.Find(name); scene && scene->IsLoaded()) {
            scenes.Unload(*scene);
        }
    }
}

void ArenaPresetManagerView::OnArenaEntering(ArenaConfig& arena)
{
    if (arena.scene == Owner().GetScene()->Name()) {
        Load(static_cast<int>(_arenaModel->CurrentArenaPreset()));
    }
}

// A negative index is kept and reported by LoadRoutine. With two scene names, index 5 becomes 0;
// with none, 0 is still out of range and LoadRoutine reports that too.
void ArenaPresetManagerView::Load(int index)
{
    if (index >= static_cast<int>(sceneNames.size())) {
        index = 0;
    }
    _currentIndex = index;
    StopRoutine(loadRoutine);
    loadRoutine = StartRoutine(LoadRoutine(index));
}

// Does nothing while _currentIndex is negative, as before the first Load, or while the preset's
// view hasn't been found yet.
void ArenaPresetManagerView::SetCurrentPresetActive(bool on)
{
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_arenaPresetViews.size())) {
        return;
    }
    if (const Handle<ArenaPresetView>& preset = _arenaPresetViews[_currentIndex]) {
        preset->Owner().SetActive(on);
    }
}

ArenaPresetView* ArenaPresetManagerView::LookForArenaPresetView(const std::vector<Ref<SceneObject>>& roots)
{
    for (const Ref<SceneObject>& root : roots) {
        if (auto* preset = root->GetComponent<ArenaPresetView>()) {
            return preset;
        }
    }
    return nullptr;
}

Task<> ArenaPresetManagerView::LoadRoutine(int index)
{
    _arenaPresetViews.resize(sceneNames.size());
    for (size_t i = 0; i < _arenaPresetViews.size(); ++i) {
        if (static_cast<int>(i) != index && _arenaPresetViews[i]) {
            _arenaPresetViews[i]->Owner().SetActive(false);
        }
    }
    // Without its lighting the battle can still be fought, so a bad preset is announced all the same.
    if (index < 0) {
        LiveLogger::LogError("ArenaPresetManager index should be greater than 0");
        AnnouncePreset(nullptr);
        co_return;
    }
    // Reached only when sceneNames is empty, since Load has already turned a too large index into
    // 0.
    if (index >= static_cast<int>(sceneNames.size())) {
        LiveLogger::LogError(fmt::format("ArenaPresetManager index {0} should not be greater than sceneNames size {1}",
                                         index, sceneNames.size()));
        AnnouncePreset(nullptr);
        co_return;
    }
    Scenes& scenes = Global<Scenes>();
    const std::string& sceneName = sceneNames[index];
    Handle<Scene> scene = scenes.Find(sceneName);
    // A cached view means its scene is already in. Otherwise a scene that Find returns, perhaps
    // still loading, is waited for and not requested again.
    if (!_arenaPresetViews[index]) {
        if (!scene) {
            if (const Ref<SceneOperation> load = scenes.Load(sceneName)) {
                scene = load->scene;
            }
        }
        // A null scene ends the wait too, whether no load was started or the scene went away
        // meanwhile; the check below handles it.
        co_await WaitUntil([&scene] { return !scene || scene->IsLoaded(); }, "the arena preset scene " + sceneName);
    }
    if (!scene) {
        LiveLogger::LogError(sceneName + " has no ArenaPresetView as root objects.");
        AnnouncePreset(nullptr);
        co_return;
    }
    _arenaPresetViews[index] = LookForArenaPresetView(scene->Roots());
    // Must come before preset->Load(), which reads or writes the active scene's render settings.
    scenes.SetActive(*scene);
    const Handle<ArenaPresetView> preset = _arenaPresetViews[index];
    if (!preset) {
        LiveLogger::LogError(scene->Name() + " has no ArenaPresetView as root objects.");
        AnnouncePreset(nullptr);
        co_return;
    }
    preset->Owner().SetActive(true);
    preset->Load();
    // Needs preset->Load() to have run, as that sets the lightMapOffset added here.
    LoadRendererInfo(rendererInfos);
    AnnouncePreset(preset.Get());
    co_await NextFrame();
}

// The model is updated before the event goes out, so a handler that reads currentRenderSettings
// gets the new preset's.
void ArenaPresetManagerView::AnnouncePreset(const ArenaPresetView* preset) const
{
    if (preset) {
        _arenaModel->currentRenderSettings = preset->renderConfig;
        Dispatch(New<RenderSettingsEvent>(RenderSettingsEvent::UPDATE_RENDER_SETTINGS, preset->renderConfig));
    }
    Dispatch(ActivateArenaPresetCommand{});
}

// With three light maps installed ahead of the preset's, offset is 3 and a stored index 1 becomes
// 4. A statically batched renderer changes its index only and keeps its scale and offset.
void ArenaPresetManagerView::LoadRendererInfo(const std::vector<RendererInfo>& infos) const
{
    const int offset = _arenaPresetViews[_currentIndex]->lightMapOffset;
    for (const RendererInfo& info : infos) {
        if (!info.renderer) {
            continue;
        }
        info.renderer->lightMapIndex = offset + info.lightmapIndex;
        if (!info.renderer->isPartOfStaticBatch) {
            info.renderer->lightMapScaleOffset = info.lightmapOffsetScale;
        }
    }
}

// Stores the indexes as they stand, so it belongs before any preset is loaded: a renderer already
// shifted from 1 to 4 would be stored as 4 and shifted again by the next load.
void ArenaPresetManagerView::SaveRendererInfo()
{
    std::vector<RendererInfo> infos;
    for (MeshRenderer* renderer : Global<Scenes>().FindComponents<MeshRenderer>()) {
        if (!renderer->IsEnabled()) {
            continue;
        }
        if (renderer->lightMapIndex == NOT_LIGHT_MAPPED || renderer->lightMapIndex == EXCLUDED_FROM_BAKE) {
            continue;
        }
        infos.push_back({.renderer = renderer,
                         .lightmapIndex = renderer->lightMapIndex,
                         .lightmapOffsetScale = renderer->lightMapScaleOffset});
    }
    rendererInfos = std::move(infos);
}

} // namespace Halberd
