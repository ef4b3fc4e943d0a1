#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "base/types/Enum.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Engine {
class Animator;
class SceneObject;
struct AnimationEvent;
} // namespace Engine

namespace Halberd {

class AnimationEventModel;
class LootTablesConfigModel;
class StoreModel;
class TutorialModel;
class UIModel;
struct GachaSequenceConfig;

enum class GachaState
{
    FALLING,
    IMPACT,
    GROUNDED,
    UNLOCKING,
    OPENING,
    OPENING_GLOW,
    OPENED,
};
ENUM_NAMES(GachaState, FALLING, IMPACT, GROUNDED, UNLOCKING, OPENING, OPENING_GLOW, OPENED)

/// The opening of a bought crate in the gacha scene: it falls, lands, waits for a tap, takes its lock hits, glows and
/// opens. The scene is built from the crate's sequence configuration, the animations drive the steps through their
/// events, and the gacha screens start, skip and clean it.
class GachaSequenceService final : public VantorComplientService
{
    DECLARE_TYPE(GachaSequenceService, VantorComplientService);

public:
    // Seconds.
    static constexpr float START_SEQUENCE_DELAY = 0.8f;
    static constexpr float SWITCH_TO_UNLOCKING_DELAY = 0;
    static constexpr float DECRYPT_DELAY = 1.0f;
    static constexpr float LOCK_FX_DURATION = 1.0f;
    static constexpr float SWITCH_TO_RESULT_DELAY = 1.0f;

    // What a sequence uses when its configuration has nothing for a type.
    static constexpr char DEFAULT_CRATE[] = "Prefabs/Gatchas/Gatcha_L";
    static constexpr char DEFAULT_MATERIAL[] = "Materials/Gacha/Crate_L_Normal";
    static constexpr char DEFAULT_MATERIAL_COLOR[] = "#FFFFFF7F";
    static constexpr char DEFAULT_DROP_ANIM[] = "Motions/Gatchas/Gatcha_L_00_OverrideCtrl";
    static constexpr char DEFAULT_GLOW_COLOR[] = "#FFFFFF7F";
    static constexpr char DEFAULT_CAMERA[] = "Motions/Gatchas/Gatcha_Cam_L_00_OverrideCtrl";
    static constexpr char DEFAULT_LOGO[] = "Materials/Gacha/Gatcha_Logo_Morvath";
    static constexpr char DEFAULT_GROUND[] = "Prefabs/Gatchas/Gatcha_L_Ground";
    static constexpr char DEFAULT_GLOW_FX[] = "Prefabs/Gatchas/FX_Glow/FX_Glow_Gatcha_L";
    static constexpr char DEFAULT_IMPACT_FX[] = "Prefabs/Gatchas/FX_Impact/FX_Impact_Gatcha_L";
    static constexpr char DEFAULT_UNLOCK_FX[] = "Prefabs/Gatchas/FX_Lock/FX_Unlock_Gatcha";
    static constexpr char DEFAULT_UNLOCK_COUNT[] = "0";
    static constexpr char CAMERA_BASE_TEMPLATE[] = "Prefabs/Gatchas/Gatcha_Cameras";
    static constexpr char FX_BASE_TEMPLATE[] = "Prefabs/Gatchas/Gatcha_FX";

    /// The parent of everything that the sequence creates.
    void SetRoot(Handle<SceneObject> root) { _root = std::move(root); }

    /// Run by the gacha screen.
    Task<> LaunchSequence();
    void SkipSequence();

    /// Destroys what the sequence built, once the screen has taken its picture of it.
    void CleanSequence();

    GachaState State() const { return _state; }

    /// Once at the end, with whether the player skipped.
    Signal<bool> sequenceFinished;
    /// With the new state and the crate's number of locks.
    Signal<GachaState, int> gachaStateChanged;
    /// The tap that starts the lock hits.
    Signal<> inputPressed;

private:
    struct AssetPaths
    {
        std::string glowEffect;
        std::string impactEffect;
        std::string unlockEffect;
        std::string camera;
        std::string ground;
        std::string dropAnimation;
        std::string glowColor;
        std::string material;
        std::string materialColor;
        std::string crate;
        std::string logo;
        std::string tier;
    };

    void Start() override;
    void Destroy() override;
    void OnCustomTesselReady() override;
    void Update() override;

    void LoadDynamicAssets();
    AssetPaths ResolveAssetPaths(const GachaSequenceConfig* config) const;
    std::string ResolveAssetPath(const GachaSequenceConfig* config, uint32_t typeId, std::string_view fallback) const;
    bool BuildScene(const AssetPaths& paths);
    void DressCrate(const AssetPaths& paths, Color glowColor);

    void ChangeState(GachaState newState);
    void OnAnimationEventTriggered(const AnimationEvent& event);
    Task<> SwitchToUnlocking();
    Task<> LockHit();
    Task<> Decrypt();
    Task<> ShowResult();
    Handle<Routine> RunRoutine(Task<> task);

    GachaState _state = GachaState::FALLING;
    Handle<SceneObject> _root;

    // What the sequence built; each is empty until built.
    Handle<SceneObject> _cameras;
    Handle<SceneObject> _ground;
    Handle<SceneObject> _crate;
    Handle<SceneObject> _fxBase;
    Handle<Animator> _gachaAnimator;
    Handle<Animator> _camerasAnimator;
    Handle<Animator> _fxAnimator;
    Handle<Animator> _groundAnimator;

    int _unlockCount = 1;
    int _currentUnlockCount = 0;
    bool _firstSequence = true;
    bool _skip = false;
    Handle<Routine> _coLockHit;
    Handle<Routine> _coDecrypt;

    Handle<StoreModel> _storeModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<UIModel> _uiModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<AnimationEventModel> _animationEventModel;
};

} // namespace Halberd
