#pragma once

#include "base/tasks/Task.h"
#include "game/flow/pause/BattlePauseToken.h"
#include "game/ui/previews/AbstractSoldierPreviewView.h"

#include <string_view>

namespace Engine {
class AnimationClip;
class Animator;
class AnimatorOverrideController;
class Camera;
class Canvas;
class Transform;
} // namespace Engine

namespace Halberd {

class AbstractFxBehaviour;
class BattleCinematicService;
class BattleModel;
class HB_FxService;
class BattlePauseService;
class SoldierConfig;

/// A short full-screen presentation of one soldier in the middle of a battle: the battle waits while the soldier's
/// preview stands on this view's own stage, lit and filmed by its own camera, beside a canvas about the soldier. The
/// ability and boss-entry cinematics build on it; they decide when it starts, what the canvas shows and what else the
/// end does. A skip ends it.
///
/// Each cinematic holds one pause source of the battle, given back once whichever way it ends.
class AbstractSoldierCinematicView : public AbstractSoldierPreviewView
{
    DECLARE_TYPE(AbstractSoldierCinematicView, AbstractSoldierPreviewView);

public:
    /// Real seconds to wait for the soldier's preview before the cinematic gives up.
    static constexpr float PREVIEW_WAIT_LIMIT = 10;

    static void Describe(TypeBuilder<AbstractSoldierCinematicView>& type);

    AbstractSoldierCinematicView();
    ~AbstractSoldierCinematicView() override;

    /// For a soldier configuration's id. An unknown id logs, ends the cinematic at once and gives the battle back.
    virtual void LaunchCinematic(uint32_t soldierId);
    virtual void StopCinematic();
    /// Hides the preview soldier and the stage.
    virtual void DeactivateRoot();

    bool IsShowing() const { return _isShowing; }

    // Set with the scene
    Handle<SceneObject> _root;
    Handle<SceneObject> _soldierRoot;
    /// Switched off when the view is ready; the soldier cinematic camera view of the stage drives it.
    Handle<Engine::Camera> _camera;
    Handle<Engine::Animator> _cameraAnimator;
    Handle<SceneObject> _canvasRoot;
    Handle<Engine::Canvas> _infoCanvas;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnSoldierPreviewReady(UISoldier& soldier) override;

    /// Fills the information canvas.
    virtual void SetCanvasInfo() {}

    void DeactivateCanvases();
    void CinematicSkipedHandler();
    void InstantiateSoldier();
    /// Replaces the first clip of that name; nothing without a controller or a match.
    static void SetUpOverrideController(std::string_view clipName, const Ref<Engine::AnimationClip>& newClip,
                                        Engine::AnimatorOverrideController* overrideController);

    Handle<BattlePauseService> _battlePauseService;
    Handle<BattleCinematicService> _battleCinematicService;
    Handle<BattleModel> _battleModel;
    /// The preview shown now, or last.
    Ref<UISoldier> soldierUIData;
    Ref<SoldierConfig> _soldierConfig;
    std::vector<Handle<Engine::Canvas>> _canvasRootChild;

private:
    static Handle<HB_FxService> FxService();
    /// The soldier's own effect, if the cinematic service names one; given back to its pool at the stop.
    void PlayCinematicFx(uint32_t soldierId);
    void ReleaseCinematicFx();
    Task<> GiveUpWithoutPreview();

    bool _isWaitingForPreview = false;
    Handle<Routine> _previewWait;
    bool _isShowing = false;
    BattlePauseToken _pause;
    Handle<AbstractFxBehaviour> _cinematicFx;
};

/// Hides one canvas of the battle screen while any cinematic plays, and shows it again afterwards if it was shown.
class SoldierCinematicCanvasView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierCinematicCanvasView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SoldierCinematicCanvasView>& type);

    void SetCanvasActive(bool isPlaying);

    Handle<Engine::Canvas> canvas;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnCinematicPlayed(bool isPlaying) { SetCanvasActive(isPlaying); }
    void OnOrderCinematicCameraStopped(Engine::Transform&, bool) { SetCanvasActive(false); }

    Handle<BattleCinematicService> battleCinematicService;
    bool canvasVisibilityBeforeCinematic = false;
    bool lastIsPlaying = false;
};

} // namespace Halberd
