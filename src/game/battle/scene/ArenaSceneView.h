#pragma once

#include "framework/tessel/AbstractView.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/effects/FxType.h"

namespace Engine {
class Renderer;
class Transform;
} // namespace Engine

namespace Quillon {
class Agent;
}

namespace Halberd {

class ArenaModel;
class ArenaPresetManagerView;
class BattleCinematicService;
class BattleModel;
class BattleTemplateService;

/// Shows an arena's own objects while a battle is fought in it, switches its AI anchors on for the fight, moves its
/// renderers to the cinematic layer while an order's cinematic films the battle, and puts the preset's lights out for a
/// boss's entry.
class ArenaSceneView final : public Tessel::AbstractView
{
    DECLARE_TYPE(ArenaSceneView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<ArenaSceneView>& type);

    void OnBattleStateChanged(BattleStateType state);
    void InitRenderers();
    void OnLightSwitch(bool on);
    void OnOrderCinematicTriggered(const std::vector<Ref<Quillon::Agent>>& agents, FxType fx,
                                   const std::string& camera);
    void OnOrderCutsceneCameraStopped(Engine::Transform& transform, bool skipped);
    void OnBossEntryCinematicStarted();
    void OnBossEntryCinematicStopped();

    /// Every renderer under the root, inactive ones included; empty until the battle's intro.
    std::vector<Handle<Renderer>> renderers;

private:
    void Initialize() override;
    void OnDestroy() override;

    void InitializationComplete();
    bool IsCurrentArena() const;
    void SetRenderersLayer(std::string_view layerName) const;

    Handle<SceneObject> _root;
    Handle<SceneObject> _anchorRoot;
    Handle<ArenaPresetManagerView> _arenaPresetManagerView;
    Handle<ArenaModel> _arenaModel;
    Handle<BattleModel> _battleModel;
    Handle<BattleTemplateService> _battleTemplateService;
    Handle<BattleCinematicService> _battleCinematicService;
};

} // namespace Halberd
