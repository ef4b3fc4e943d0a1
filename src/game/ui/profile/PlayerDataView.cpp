/*
 * Keeps the hub's player block in step with the models and plays the experience gauge when a
 * reward comes in. OnCustomTesselReady gathers the models, builds the portrait and binds the model
 * signals, whose handlers redraw through RefreshAll or RefreshPortrait. The xpTileDisplayed signal
 * is bound while the view is enabled and leads to PlayerXpGainedHandler, which sets the ends of
 * two tweens and plays them, with PlayXPLeftAnimation as a second leg after a level gain. The
 * session's recievedXpRecently flag links both paths: a refresh that finds it set draws the old
 * amount, from which the motion then starts.
 */
#include "game/ui/profile/PlayerDataView.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {
namespace {

// The cast comes before the division, so 50 of 200 gives 0.25 and not the 0 of an integer
// division. A threshold of 0 or less gives an empty gauge instead of a division by zero. The
// result is not clamped: an amount above the threshold gives more than 1.
float Share(int amount, int threshold)
{
    return threshold > 0 ? static_cast<float>(amount) / static_cast<float>(threshold) : 0;
}

} // namespace

// All the fields here are Required, so the refresh and motion methods use them without a null
// test. The portrait and its facade are not listed, since OnCustomTesselReady creates them.
void PlayerDataView::Describe(TypeBuilder<PlayerDataView>& type)
{
    type.Field("gaugeProgression", &Self::_gaugeProgression).Required();
    type.Field("playerName", &Self::_playerName).Required();
    type.Field("playerHashtag", &Self::_playerHashtag).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("currentXpAmount", &Self::_currentXpAmount).Required();
    type.Field("currentXpNeeded", &Self::_currentXpNeeded).Required();
    type.Field("levelMaxReached", &Self::_levelMaxReached).Required();
    type.Field("playerPortraitParent", &Self::_playerPortraitParent).Required();
    type.Field("playerPortraitTemplate", &Self::_playerPortraitTemplate).Required();
    type.Field("playerDataButton", &Self::_playerDataButton).Required();
    type.Field("xpGainedMotion", &Self::_xpGainedMotion).Required();
    type.Field("xpGaugeGroup", &Self::_xpGaugeGroup).Required();
    type.Field("xpGaugeTween", &Self::_xpGaugeTween).Required();
    type.Field("xpCounterTween", &Self::_xpCounterTween).Required();
}

void PlayerDataView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _stateProxyService = GetService<ApplicationStateProxyService>();
    playerModel = GetModel<PlayerModel>();
    _guildModel = GetModel<GuildModel>();
    _pvpModel = GetModel<PvpModel>();
    _constantModel = GetModel<ConstantsConfigModel>();

    // The portrait has to exist before the facade, whose constructor takes it by reference and at
    // once prepares its motion groups.
    SceneObject& portrait = Instantiate(*_playerPortraitTemplate, _playerPortraitParent.Get());
    _playerPortrait = &portrait.RequireComponent<PlayerPortraitWidget>();
    _portraitFacade = New<PlayerPortraitFacade>(*_playerPortrait, *_playerProgressionModel, *_pvpModel);
    _playerDataButton->InitButton();
    _playerDataButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnClickPlayerPortrait}});

    _xpGaugeGroup->InitClipCollection();
    // The sequence holds the gauge group as its one clip, so playing _xpGainedMotion runs the
    // group and raises the group's finish callbacks.
    _xpGainedMotion->RebuildSequence({{.clip = _xpGaugeGroup, .delay = 0}});
    // Unbinding first keeps this handler from being bound twice if it is already there.
    playerModel->usernameChanged.Unbind({this, &Self::OnUserNameChanged});
    playerModel->usernameChanged.Bind({this, &Self::OnUserNameChanged});
    _playerProgressionModel->portraitChanged.Bind({this, &Self::OnPortraitChanged});
    _playerProgressionModel->hubInfoUpdated.Bind({this, &Self::RefreshAll});
    _guildModel->ownGuildUpdated.Bind({this, &Self::OnGuildSelectedUpdated});
    // An OnEnable that ran before the models were found returned early without binding or drawing,
    // so an active view catches up here. An inactive one does so when it is next enabled.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void PlayerDataView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The view can be destroyed before OnCustomTesselReady has run, when these handles are still
    // empty, so each is tested before its signals are released.
    if (playerModel) {
        playerModel->usernameChanged.Unbind({this, &Self::OnUserNameChanged});
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->portraitChanged.UnbindAll(this);
        _playerProgressionModel->hubInfoUpdated.UnbindAll(this);
    }
    if (_guildModel) {
        _guildModel->ownGuildUpdated.UnbindAll(this);
    }
    if (_playerSessionModel) {
        _playerSessionModel->xpTileDisplayed.UnbindAll(this);
    }
    if (_playerDataButton) {
        _playerDataButton->ClearState(ButtonStateEnum::NORMAL);
    }
}

void PlayerDataView::OnEnable()
{
    // The session model stands for all the models here: without it OnCustomTesselReady has not
    // gathered them yet, and RefreshAll would use empty handles.
    if (!_playerSessionModel) {
        return;
    }
    _playerSessionModel->xpTileDisplayed.Bind({this, &Self::PlayerXpGainedHandler});
    // Changes that came while the view was disabled may not have been drawn, so enabling redraws
    // the whole block.
    RefreshAll();
}

void PlayerDataView::OnDisable()
{
    if (_playerSessionModel) {
        _playerSessionModel->xpTileDisplayed.Unbind({this, &Self::PlayerXpGainedHandler});
    }
}

void PlayerDataView::RefreshAll()
{
    RefreshPortrait();
    RefrehPlayerName();
    RefreshPlayerGuildName();
    RefreshPlayerXP();
}

void PlayerDataView::RefreshPortrait()
{
    // A new level of 0 tells the portrait that no level-up is to be shown, so it fills in just the
    // current level.
    _portraitFacade->SetPlayerPortrait(_playerProgressionModel->playerLevel, 0);
}

void PlayerDataView::RefrehPlayerName()
{
    _playerName->SetText(playerModel->username);
    _playerHashtag->SetText(PlayerNames::Number(playerModel->hashtag));
}

void PlayerDataView::RefreshPlayerGuildName()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    _guildName->SetText(guild ? ReadableText(guild->name) : "NO_GUILD"_key.GetReadable(true));
}

int PlayerDataView::MaxLevel() const
{
    // The constant is stored as a float and loses any fraction in the cast. If it is absent, each
    // call logs an error and falls back to DEFAULT_MAX_LEVEL.
    if (const float* level = _constantModel->constantsById.Find(ConstantsIdHelper::PLAYER_MAX_LEVEL)) {
        return static_cast<int>(*level);
    }
    LiveLogger::LogError("The player max level data has not been found in GD constants data.");
    return DEFAULT_MAX_LEVEL;
}

void PlayerDataView::RefreshPlayerXP()
{
    const PlayerProgressionModel& player = *_playerProgressionModel;
    // Until the level and the thresholds have been loaded there is nothing to measure against, so
    // the texts and the gauge stay as they are.
    if (player.playerLevel < 0 || player.levelUpThresholds.empty()) {
        LiveLogger::LogWarning(
            "Player Level or Player Initialization has not been done before PLayer Data be refreshed.");
        return;
    }
    if (player.playerLevel >= std::ssize(player.levelUpThresholds)) {
        LiveLogger::LogWarning("The player level is beyond the levelUpThresholds possible cache values.");
    }
    const int target = player.LevelUpThreshold(player.playerLevel);
    PlayerSessionModel& session = *_playerSessionModel;
    // A reward is waiting for its motion, so the gauge holds the amount from before it. The flag
    // serves one refresh: it is cleared here, and the next refresh draws the current amount.
    if (session.recievedXpRecently) {
        _currentXpAmount->SetText(std::to_string(session.oldPlayerXpAmount));
        _gaugeProgression->SetFillAmount(Share(session.oldPlayerXpAmount, target));
        session.recievedXpRecently = false;
    } else {
        _currentXpAmount->SetText(std::to_string(player.playerXp));
        // Both ends of each tween take the current value, so no range from an earlier reward stays
        // in them.
        _xpCounterTween->from = _xpCounterTween->to = static_cast<float>(player.playerXp);
        _xpGaugeTween->from = _xpGaugeTween->to = Share(player.playerXp, target);
        _gaugeProgression->SetFillAmount(Share(player.playerXp, target));
    }
    ShowNeeded(player.playerLevel);
}

/// The amount over the level's need, or the mark of the last level.
void PlayerDataView::ShowNeeded(int level)
{
    // With a maximum of 60, level 59 shows the amount and the need, while level 60 hides both and
    // shows the mark. The need's text is not rewritten at the maximum, as it is hidden there.
    const bool isBelowMax = level < MaxLevel();
    if (isBelowMax) {
        _currentXpNeeded->SetText(fmt::format("/{}", _playerProgressionModel->LevelUpThreshold(level)));
    }
    _currentXpAmount->Owner().SetActive(isBelowMax);
    _currentXpNeeded->Owner().SetActive(isBelowMax);
    _levelMaxReached->SetActive(!isBelowMax);
}

void PlayerDataView::PlayerXpGainedHandler()
{
    PlayerSessionModel& session = *_playerSessionModel;
    if (!session.lastXpIconDisplayed) {
        LiveLogger::LogError(Owner().Name() + " You didn't set the _playerSessionModel.lastXpIconDisplayed");
        return;
    }
    const PlayerProgressionModel& player = *_playerProgressionModel;
    const float from = static_cast<float>(session.oldPlayerXpAmount);
    _xpCounterTween->from = from;
    // A run that was cut short may have left the callback in place. Without this removal, a later
    // gain within one level would also start the second leg and refill the gauge from empty.
    _xpGaugeGroup->RemoveCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::PlayXPLeftAnimation});
    if (session.oldPlayerLevel == player.playerLevel) {
        // Same level, one leg. With 40 before, 90 now and a need of 200, the counter runs from 40
        // to 90 and the gauge from 0.2 to 0.45.
        const int threshold = player.LevelUpThreshold(player.playerLevel);
        _xpCounterTween->to = static_cast<float>(player.playerXp);
        _xpGaugeTween->from = Share(session.oldPlayerXpAmount, threshold);
        _xpGaugeTween->to = Share(player.playerXp, threshold);
    } else {
        // After a gain of one level, this is the need of the level that the old amount belongs to.
        // With 180 of 200 before, the counter runs from 180 to 200 and the gauge from 0.9 to 1,
        // and the rest follows in PlayXPLeftAnimation.
        const int threshold = player.LevelUpThreshold(player.playerLevel - 1);
        _xpCounterTween->to = static_cast<float>(threshold);
        _xpGaugeTween->from = Share(session.oldPlayerXpAmount, threshold);
        _xpGaugeTween->to = 1;
        ShowNeeded(player.playerLevel);
        _xpGaugeGroup->AddCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::PlayXPLeftAnimation});
    }
    _xpGainedMotion->PlayForward();
    // The motion now covers the reward, so a later refresh must not go back to the old amount.
    session.recievedXpRecently = false;
}

/// After a level gain: the new level, and the gauge again from empty.
void PlayerDataView::PlayXPLeftAnimation()
{
    // The callback has to go before the group plays again, or the end of this second leg would
    // call the method once more and the gauge would refill without end.
    _xpGaugeGroup->RemoveCallback(MotionCallBackType::FINISH_FORWARD, {this, &Self::PlayXPLeftAnimation});
    const PlayerProgressionModel& player = *_playerProgressionModel;
    _playerPortrait->SetPlayerLevel(player.playerLevel, true);
    _xpCounterTween->from = 0;
    _xpCounterTween->to = static_cast<float>(player.playerXp);
    _xpGaugeTween->from = 0;
    _xpGaugeTween->to = Share(player.playerXp, player.LevelUpThreshold(player.playerLevel));
    // Plays the group directly and not through _xpGainedMotion. With 30 experience in the new
    // level and a need of 300, the gauge runs from 0 to 0.1.
    _xpGaugeGroup->PlayForward();
}

void PlayerDataView::OnClickPlayerPortrait(int /*state*/)
{
    _stateProxyService->ChangeState<PlayerProfileState>();
}

void PlayerDataView::OnUserNameChanged(bool success)
{
    if (success) {
        RefreshAll();
    }
}

void PlayerDataView::OnPortraitChanged(bool success)
{
    if (success) {
        RefreshPortrait();
    }
}

void PlayerDataView::OnGuildSelectedUpdated()
{
    if (_guildModel->ownGuild) {
        RefreshAll();
    }
}

} // namespace Halberd
