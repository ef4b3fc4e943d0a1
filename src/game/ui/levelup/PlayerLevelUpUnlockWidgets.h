#pragma once

#include "engine/animation/AnimationName.h"
#include "game/data/unlockables/PlayerLevelUpUnlockConfig.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/kit/toolkit/pools/VariantsContainerWithLocalCache.h"
#include "game/kit/toolkit/widgets/BaseAutoCleanUpWidget.h"

namespace Engine {
class Animator;
class ClipPlayer;
class Image;
} // namespace Engine

namespace Halberd {

class AbstractMotionClip;
class CustomText;
class HB_StandardButton;
class TimelineLevelNumWidget;

/// The body of one item of the level-up timeline. Its animator starts paused in "Empty" whenever its state is set, and
/// plays on once its wait clip begins: to "Opened" for an item the player has reached, and on to "Active" for the one
/// just reached.
class PlayerLevelUpUnlockWidget final : public BaseAutoCleanUpWidget
{
    DECLARE_TYPE(PlayerLevelUpUnlockWidget, BaseAutoCleanUpWidget);

public:
    static void Describe(TypeBuilder<PlayerLevelUpUnlockWidget>& type);

    void SetInfo(const PlayerLevelUpUnlockConfig& config);
    void SetAnimate(bool animate);
    void SetActive(bool active);
    void StartAnimation();
    void SwitchInfoState();

    bool isOpenedIdle() const;
    bool isActiveIdle() const;

    PlayerLevelUpUnlockState state() const { return _state; }
    /// Resets the animator.
    void SetState(PlayerLevelUpUnlockState state);
    AbstractMotionClip& waitClip() const;

    PlayerLevelUpUnlockTier tier = PlayerLevelUpUnlockTier::TIER_1;
    int level = 0;

private:
    void OnCreate() override;
    void OnInfoClicked(int state);
    void ResetAnimator();

    Handle<CustomText> _unlocked;
    Handle<CustomText> _name;
    Handle<CustomText> _subName;
    Handle<CustomText> _infoName;
    Handle<CustomText> _infoSubName;
    Handle<CustomText> _description;
    Handle<Image> _icon;
    Handle<Animator> _animator;
    Handle<AbstractMotionClip> _waitClip;
    Handle<HB_StandardButton> _infoButton;
    PlayerLevelUpUnlockState _state = PlayerLevelUpUnlockState::LOCKED;
};

/// One item of the timeline: a body for each tier, of which one shows, and its level under it.
class PlayerLevelUpUnlockContainerWidget final : public VariantsContainerWithLocalCache<PlayerLevelUpUnlockWidget>
{
    DECLARE_TYPE(PlayerLevelUpUnlockContainerWidget, VariantsContainerWithLocalCache);

public:
    static void Describe(TypeBuilder<PlayerLevelUpUnlockContainerWidget>& type);

    /// `levelFormat` holds "{:PlayerLevel}".
    void Initialize(Ref<PlayerLevelUpUnlockConfig> config, const std::string& levelFormat);
    void SetContentState(PlayerLevelUpUnlockState state);

    PlayerLevelUpUnlockWidget& unlockWidget() const { return *_currentWidget; }
    TimelineLevelNumWidget& levelText() const;
    int level() const { return _config->value; }

private:
    void PrepareWidgetBeforeActivate() override;

    Handle<TimelineLevelNumWidget> _levelText;
    Ref<PlayerLevelUpUnlockConfig> _config;
};

/// A marker of the timeline's line, with a locked and an unlocked look; a disabled one shows neither.
class PlayerLevelUpMarkerWidget final : public Component
{
    DECLARE_TYPE(PlayerLevelUpMarkerWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerLevelUpMarkerWidget>& type);

    void PlayAnimation();

    bool isUnlocked() const { return _isUnlocked; }
    void SetUnlocked(bool isUnlocked);
    bool isEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    AbstractMotionClip& waitClip() const;

private:
    void OnCreate() override;
    void RefreshParts();

    Handle<SceneObject> _locked;
    Handle<SceneObject> _unlocked;
    Handle<AbstractMotionClip> _waitClip;
    Handle<ClipPlayer> _openAnimation;
    Handle<ClipPlayer> _closedAnimation;
    bool _isUnlocked = false;
    bool _isEnabled = true;
};

class PlayerLevelUpMarkerContainerWidget final : public VariantsContainerWithLocalCache<PlayerLevelUpMarkerWidget>
{
    DECLARE_TYPE(PlayerLevelUpMarkerContainerWidget, VariantsContainerWithLocalCache);

public:
    static void Describe(TypeBuilder<PlayerLevelUpMarkerContainerWidget>& type);

    void Initialize(PlayerLevelUpUnlockTier markerTier, bool unlocked);
    void SetUnlocked(bool unlocked);

    PlayerLevelUpMarkerWidget& widget() const { return *_currentWidget; }

    PlayerLevelUpUnlockTier tier = PlayerLevelUpUnlockTier::TIER_1;

private:
    void PrepareWidgetBeforeActivate() override;

    bool _isUnlocked = false;
};

class PlayerLevelUpUnlockTilePoolWidget final : public TilePoolWidget<PlayerLevelUpUnlockContainerWidget>
{
    DECLARE_TYPE(PlayerLevelUpUnlockTilePoolWidget, TilePoolWidget);

public:
    /// Of the tile template's rectangle, which is the width of one level's stretch of the timeline.
    float TileWidth() const;
};

class PlayerLevelUpMarkerTilePoolWidget final : public TilePoolWidget<PlayerLevelUpMarkerContainerWidget>
{
    DECLARE_TYPE(PlayerLevelUpMarkerTilePoolWidget, TilePoolWidget);
};

} // namespace Halberd
