/*
 * Draws a player's portrait with its rank and level, and runs the motions of the level-up screen.
 * The facade turns the player's models into sprites and levels and hands them to the widget's long
 * SetPlayerPortrait, which spreads them over the single setters. The picture may arrive after a
 * short delay, while the outline, icon and level change at once. For a level-up, the new level is
 * written first and stays hidden until StartLevelTextChangeAnimation shows it. The motion groups
 * are prepared by InitializePortraitAnimations, which the facade's constructor calls.
 */
#include "game/ui/profile/PlayerPortraitWidget.h"

#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {
namespace {

/// Nothing for an empty path.
Ref<Sprite> LoadFromCommonAssets(const std::string& path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

void SetShown(const Handle<CustomText>& text, bool isShown)
{
    if (text) {
        text->Owner().SetActive(isShown);
    }
}

} // namespace

// The first four fields are Required and used mostly without a test. The others may be absent from
// a given portrait, so the methods test each of them before use.
void PlayerPortraitWidget::Describe(TypeBuilder<PlayerPortraitWidget>& type)
{
    type.Field("playerPortrait", &Self::_playerPortrait).Required();
    type.Field("rankOutline", &Self::_rankOutline).Required();
    type.Field("rankIcon", &Self::_rankIcon).Required();
    type.Field("levelValue", &Self::_levelValue).Required();
    type.Field("newLevelValue", &Self::_newLevelValue);
    type.Field("newLevelValueLevelUpMotion", &Self::_newLevelValueLevelUpMotion);
    type.Field("portraitButton", &Self::_portraitButton);
    type.Field("portraitWidgetTransitionInGroup", &Self::_portraitWidgetTransitionInGroup);
    type.Field("portraitWidgetTransitionOutGroup", &Self::_portraitWidgetTransitionOutGroup);
    type.Field("levelValueSwitchMotion", &Self::_levelValueSwitchMotion);
}

// A null portrait or outline leaves the former image in place, while a null rank icon hides the
// icon. With level 7 and new level 8, the level text reads 7 at once and the 8 waits in the
// new-level text.
void PlayerPortraitWidget::SetPlayerPortrait(const std::string& playerId, Ref<Sprite> portrait, Ref<Sprite> rankOutline,
                                             Ref<Sprite> rankIcon, int level, int newLevel, bool enableButton)
{
    // An earlier level-up may have left the new-level text showing, so it is hidden before the
    // portrait is filled again.
    if (_newLevelValue && _newLevelValue->Owner().IsActiveInHierarchy()) {
        _newLevelValue->Owner().SetActive(false);
    }
    if (portrait) {
        SetPlayerPortrait(std::move(portrait), false);
    }
    if (rankOutline) {
        SetRankOutline(std::move(rankOutline), false);
    }
    SetPlayerLevel(level, false);
    if (newLevel > 0) {
        SetPlayerNewLevel(newLevel, false);
    }
    // Read before the sprite is moved away, since the moved-from reference can no longer tell
    // whether there was one.
    const bool hasIcon = rankIcon != nullptr;
    SetRankIcon(std::move(rankIcon), false);
    // SetRankIcon does not show an icon that was hidden before, so a portrait that gains a rank
    // after having none needs this.
    _rankIcon->Owner().SetActive(hasIcon);
    if (enableButton && _portraitButton) {
        const ButtonCallback onClick{this, &Self::OnClickPortrait};
        if (!_portraitButton->IsInitialized()) {
            _portraitButton->InitButton();
        }
        // The portrait may be filled many times, so the handler from an earlier fill is removed
        // before it is set again.
        _portraitButton->RemoveStateListener(ButtonStateEnum::NORMAL, onClick);
        _portraitButton->SetState(ButtonStateEnum::NORMAL, {.callback = onClick});
    }
    // The click handler reads the id when the tap comes, so it opens the player who was filled in
    // last.
    _playerId = playerId;
}

/// A hidden portrait, which runs no routine, takes the picture at once.
void PlayerPortraitWidget::SetPlayerPortrait(Ref<Sprite> portrait, bool /*playAnim*/)
{
    // An earlier routine is not stopped here: two calls within the delay each wait on their own
    // and each set their picture.
    if (IsActiveAndEnabled()) {
        StartRoutine(ShowPortraitLater(std::move(portrait)));
    } else {
        ShowPortrait(std::move(portrait));
    }
}

// The sprite is taken by value, so the routine's own frame keeps the reference alive during the
// wait.
Task<> PlayerPortraitWidget::ShowPortraitLater(Ref<Sprite> portrait)
{
    co_await WaitSeconds(PORTRAIT_DELAY);
    ShowPortrait(std::move(portrait));
}

void PlayerPortraitWidget::ShowPortrait(Ref<Sprite> portrait)
{
    // A null picture is logged but still assigned, which takes the former one away.
    if (!portrait) {
        LiveLogger::LogError("Cannot assign null player portrait image. Do you have it in bundles ?");
    }
    if (_playerPortrait) {
        _playerPortrait->SetSprite(std::move(portrait));
        // The layout is rebuilt at once, so the new picture does not wait for a later layout pass.
        Layout::RebuildNow(RectTransform::Of(Owner()));
    }
}

void PlayerPortraitWidget::SetRankOutline(Ref<Sprite> sprite, bool /*playAnim*/)
{
    _rankOutline->SetSprite(std::move(sprite));
}

// The animation flag is not used: the text changes at once, also when PlayerDataView passes true
// after a level gain.
void PlayerPortraitWidget::SetPlayerLevel(int level, bool /*playAnim*/)
{
    _levelValue->SetText(std::to_string(level));
}

// Writes the same number to both texts, as either may be absent, and shows neither of them.
void PlayerPortraitWidget::SetPlayerNewLevel(int level, bool /*playAnim*/)
{
    const std::string text = std::to_string(level);
    if (_newLevelValue) {
        _newLevelValue->SetText(text);
    }
    if (_newLevelValueLevelUpMotion) {
        _newLevelValueLevelUpMotion->SetText(text);
    }
}

void PlayerPortraitWidget::SetRankIcon(Ref<Sprite> sprite, bool /*playAnim*/)
{
    if (!sprite) {
        _rankIcon->Owner().SetActive(false);
        return;
    }
    _rankIcon->SetSprite(std::move(sprite));
}

void PlayerPortraitWidget::InitializePortraitAnimations()
{
    for (const Handle<MotionGroup>& group :
         {_portraitWidgetTransitionInGroup, _portraitWidgetTransitionOutGroup, _levelValueSwitchMotion}) {
        if (group) {
            group->InitClipCollection();
        }
    }
}

void PlayerPortraitWidget::StartAppearanceAnimation()
{
    if (_levelValueSwitchMotion) {
        _levelValueSwitchMotion->ResetClip(true);
    }
    // The ending motion is skipped, paused and reset before the entrance plays, so that what is
    // left of an earlier exit does not act on the portrait. It stays paused until
    // StartEndingAnimation.
    if (_portraitWidgetTransitionOutGroup) {
        _portraitWidgetTransitionOutGroup->Skip();
        _portraitWidgetTransitionOutGroup->Pause(true);
        _portraitWidgetTransitionOutGroup->ResetClip(true);
    }
    if (_portraitWidgetTransitionInGroup) {
        _portraitWidgetTransitionInGroup->ResetClip(true);
        _portraitWidgetTransitionInGroup->PlayForward();
    }
}

void PlayerPortraitWidget::StartEndingAnimation()
{
    if (_portraitWidgetTransitionOutGroup) {
        // Lifts the pause set by StartAppearanceAnimation before the group is played.
        _portraitWidgetTransitionOutGroup->Pause(false);
        _portraitWidgetTransitionOutGroup->PlayForward();
    }
}

void PlayerPortraitWidget::StartLevelTextChangeAnimation()
{
    // SetPlayerPortrait hides this text, so it has to be shown before the switch plays. Its number
    // must already have been set through SetPlayerNewLevel.
    SetShown(_newLevelValue, true);
    if (_levelValueSwitchMotion) {
        _levelValueSwitchMotion->PlayForward();
    }
}

void PlayerPortraitWidget::StopAllAnimations()
{
    for (const Handle<MotionGroup>& group :
         {_portraitWidgetTransitionInGroup, _portraitWidgetTransitionOutGroup, _levelValueSwitchMotion}) {
        if (group) {
            group->Skip();
        }
    }
}

RectTransform& PlayerPortraitWidget::PlayerPortraitRectTransform() const
{
    return RectTransform::Of(_playerPortrait->Owner());
}

// Null when the portrait has no entrance group; BuildAnimation passes that on to its caller.
MotionGroup* PlayerPortraitWidget::transitionInAnimation() const
{
    return _portraitWidgetTransitionInGroup.Get();
}

void PlayerPortraitWidget::OnClickPortrait(int /*state*/)
{
    // No id means that no player has been filled in, so there is no profile to open.
    if (_playerId.empty()) {
        return;
    }
    DispatchTessel(nullptr, New<ShowProfileEvent>(ShowProfileEvent::SHOW_PROFILE, _playerId));
}

PlayerPortraitFacade::PlayerPortraitFacade(PlayerPortraitWidget& playerPortrait,
                                           PlayerProgressionModel& playerProgressionModel, PvpModel& pvpModel)
    : _playerPortrait(&playerPortrait), _playerProgressionModel(&playerProgressionModel), _pvpModel(&pvpModel)
{
    playerPortrait.InitializePortraitAnimations();
}

// The level comes from the caller and not from the model, so a level-up can start from the old
// one. Rank, picture and id are read from the models on each call, so a later change in them shows
// after another call. The portrait's button is enabled too.
void PlayerPortraitFacade::SetPlayerPortrait(int level, int newLevel)
{
    const PvpModel& pvp = *_pvpModel;
    const std::string outlinePath =
        PvpHelper::GetRankBorderPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP);
    const std::string iconPath =
        PvpHelper::GetRankIconPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP, false);
    const PlayerProgressionModel& player = *_playerProgressionModel;
    _playerPortrait->SetPlayerPortrait(player.id, PortraitHelper::LoadPortrait(player.portrait),
                                       LoadFromCommonAssets(outlinePath), LoadFromCommonAssets(iconPath), level,
                                       newLevel, true);
}

Handle<AbstractMotionClip> PlayerPortraitFacade::BuildAnimation()
{
    return _playerPortrait->transitionInAnimation();
}

} // namespace Halberd
