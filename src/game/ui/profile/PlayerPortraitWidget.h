#pragma once

#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "game/kit/motion/IClipBuilder.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
class MotionGroup;
class PlayerProgressionModel;
class PvpModel;

/// A player's portrait: the picture, the outline and icon of the PvP rank, the level, and the new level that a
/// level-up switches to. A tap opens the profile of the player whose id it shows.
class PlayerPortraitWidget final : public Component
{
    DECLARE_TYPE(PlayerPortraitWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerPortraitWidget>& type);

    /// Seconds of game time before a new picture shows.
    static constexpr double PORTRAIT_DELAY = 0.2;

    /// A new level of 0 or less leaves the new-level text as it was.
    void SetPlayerPortrait(const std::string& playerId, Ref<Sprite> portrait, Ref<Sprite> rankOutline,
                           Ref<Sprite> rankIcon, int level, int newLevel, bool enableButton);
    void SetPlayerPortrait(Ref<Sprite> portrait, bool playAnim);
    void SetRankOutline(Ref<Sprite> sprite, bool playAnim);
    void SetPlayerLevel(int level, bool playAnim);
    void SetPlayerNewLevel(int level, bool playAnim);
    /// No sprite hides the icon; a sprite replaces the picture and leaves it as shown or hidden as it was.
    void SetRankIcon(Ref<Sprite> sprite, bool playAnim);

    void InitializePortraitAnimations();
    void StartAppearanceAnimation();
    void StartEndingAnimation();
    void StartLevelTextChangeAnimation();
    void StopAllAnimations();

    RectTransform& PlayerPortraitRectTransform() const;
    MotionGroup* transitionInAnimation() const;
    const std::string& playerId() const { return _playerId; }

private:
    Task<> ShowPortraitLater(Ref<Sprite> portrait);
    void ShowPortrait(Ref<Sprite> portrait);
    void OnClickPortrait(int state);

    Handle<Image> _playerPortrait;
    Handle<Image> _rankOutline;
    Handle<Image> _rankIcon;
    Handle<CustomText> _levelValue;
    Handle<CustomText> _newLevelValue;
    Handle<CustomText> _newLevelValueLevelUpMotion;
    Handle<HB_BaseButton> _portraitButton;
    Handle<MotionGroup> _portraitWidgetTransitionInGroup;
    Handle<MotionGroup> _portraitWidgetTransitionOutGroup;
    Handle<MotionGroup> _levelValueSwitchMotion;
    std::string _playerId;
};

/// Fills a portrait from the player's own models.
class PlayerPortraitFacade final : public Object, public IClipBuilder
{
    DECLARE_TYPE(PlayerPortraitFacade, Object);

public:
    PlayerPortraitFacade(PlayerPortraitWidget& playerPortrait, PlayerProgressionModel& playerProgressionModel,
                         PvpModel& pvpModel);

    void SetPlayerPortrait(int level, int newLevel);
    void StartAppearanceAnimation() { _playerPortrait->StartAppearanceAnimation(); }
    void StartEndingAnimation() { _playerPortrait->StartEndingAnimation(); }
    void StartLevelTextChangeAnimation() { _playerPortrait->StartLevelTextChangeAnimation(); }
    void StopAllAnimations() { _playerPortrait->StopAllAnimations(); }

    Handle<AbstractMotionClip> BuildAnimation() override;

private:
    Handle<PlayerPortraitWidget> _playerPortrait;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PvpModel> _pvpModel;
};

} // namespace Halberd
