/*
 * Decides when the player is asked to rate the game, and carries out the answer. Reaching a
 * trigger level sets a flag in the preferences; entering the hub, or a command, then starts a
 * routine that checks the flag, the tutorial and an earlier refusal at the end of the frame. What
 * is shown and what accepting does are two callbacks, chosen by platform once tesselReady fires.
 * The player's progression is bound at that same moment and let go in OnReset.
 */
#include "game/meta/store-rating/StoreRatingService.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/Routiner.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/presentation/registries/PopupByName.h"

namespace Halberd {
namespace {

// This is also the default that CouldPrompt reads when no status is stored, so a player who has
// never answered may be asked.
constexpr int PROMPT_ALLOWED = 1;
constexpr int PROMPT_DECLINED_FOREVER = 0;

} // namespace

StoreRatingService::StoreRatingService() : _constantModel(GetModel<ConstantsConfigModel>())
{
    BindCommand(&StoreRatingService::HandleStoreRatingAccepted);
    BindCommand(&StoreRatingService::HandleStoreRaringDeclinedForever);
    BindCommand(&StoreRatingService::HandleTryShowStoreRatingPopup);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &StoreRatingService::OnTesselReady});
    StateMachine().onStateChanged.Add({this, &StoreRatingService::OnApplicationStateChanged});
}

bool StoreRatingService::MustDisplayRatePopup() const
{
    return Global<Preferences>().GetInt(PrefHelper::APP_RATING_READY_TO_DISPLAY) == 1;
}

void StoreRatingService::SetMustDisplayRatePopup(bool mustDisplay)
{
    Global<Preferences>().SetInt(PrefHelper::APP_RATING_READY_TO_DISPLAY, mustDisplay ? 1 : 0);
}

bool StoreRatingService::IsLastRatingReached(int level) const
{
    return RatingLevel(ConstantsIdHelper::RATING_PROMPT_THIRD_LEVEL_TRIGGER) == static_cast<float>(level);
}

bool StoreRatingService::CanDisplayRatePopup(int level) const
{
    const auto isRatingLevel = [&](uint32_t constantId) {
        // The match is exact, not a minimum: with triggers at 5, 10 and 20, level 10 qualifies and
        // level 11 does not. Whole numbers of this size are exact as floats, so comparing with ==
        // works.
        return RatingLevel(constantId) == static_cast<float>(level);
    };
    return isRatingLevel(ConstantsIdHelper::RATING_PROMPT_FIRST_LEVEL_TRIGGER) ||
           isRatingLevel(ConstantsIdHelper::RATING_PROMPT_SECOND_LEVEL_TRIGGER) ||
           isRatingLevel(ConstantsIdHelper::RATING_PROMPT_THIRD_LEVEL_TRIGGER);
}

void StoreRatingService::OnReset()
{
    // A reset can come before the first tesselReady, when there is no model to unbind from.
    // Unbinding keeps the old progression from calling this service after it has let go of it.
    if (_playerProgressionModel) {
        _playerProgressionModel->playerLevelChanged.Unbind({this, &StoreRatingService::PlayerLevelChangedHandler});
    }
    _playerProgressionModel = nullptr;
}

void StoreRatingService::OnTesselReady()
{
    ChoosePlatformActions();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerProgressionModel->playerLevelChanged.Bind({this, &StoreRatingService::PlayerLevelChangedHandler});
}

void StoreRatingService::ChoosePlatformActions()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    if (symbols.IS_ON_ANDROID_DEVICE) {
        _showTargetRatePopup = {this, &StoreRatingService::ShowCustomRatingPopup};
        _onRatePromptAcceptedByCustomPopup = {this, &StoreRatingService::OpenStorePage};
    } else if (symbols.IS_ON_IOS_DEVICE) {
        // A callback that does nothing still counts as set, unlike the empty one in the last
        // branch, so on iOS the routine does not stop at its first check.
        _showTargetRatePopup = {this, [] {}};
        _onRatePromptAcceptedByCustomPopup = {this, &StoreRatingService::OpenStorePage};
    } else {
        _showTargetRatePopup = {};
        _onRatePromptAcceptedByCustomPopup = {};
    }
}

void StoreRatingService::PlayerLevelChangedHandler(int level)
{
    if (CanDisplayRatePopup(level)) {
        // Nothing is shown yet: the flag waits for the next attempt, such as entering the hub.
        SetMustDisplayRatePopup(true);
    }
}

void StoreRatingService::OnApplicationStateChanged(StateController*, StateController& next)
{
    if (next.Is<HUBState>()) {
        TryDisplayRatingPopup();
    }
}

void StoreRatingService::HandleStoreRatingAccepted(const StoreRatingAcceptedCommand&)
{
    if (_onRatePromptAcceptedByCustomPopup) {
        _onRatePromptAcceptedByCustomPopup();
    }
}

void StoreRatingService::HandleStoreRaringDeclinedForever(const StoreRatingDeclinedForeverCommand&)
{
    PreventFuturePrompts();
}

void StoreRatingService::PreventFuturePrompts()
{
    Global<Preferences>().SetInt(PrefHelper::APP_RATING_PROMPT_STATUS, PROMPT_DECLINED_FOREVER);
}

void StoreRatingService::HandleTryShowStoreRatingPopup(const TryShowStoreRatingPopupCommand&)
{
    TryDisplayRatingPopup();
}

void StoreRatingService::TryDisplayRatingPopup()
{
    RoutineManager::StartRoutine(DisplayRatingPopupAtEndOfFrame());
}

Task<> StoreRatingService::DisplayRatingPopupAtEndOfFrame()
{
    // The checks come after the wait, so they judge the flag and the tutorial as they stand at the
    // end of the frame, not at the moment the hub was entered.
    co_await EndOfFrame();
    if (!_showTargetRatePopup || !MustDisplayRatePopup() || !CouldPrompt()) {
        co_return;
    }
    if (Global<SharedSymbols>().IS_PLAYSTORE_RATING_PROMPT_SIMULATION_ENABLED) {
        // The simulation skips the internet check and does not mark the prompt as displayed, so
        // the next attempt can show it again.
        _showTargetRatePopup();
        co_return;
    }
    // Without a connection the flag stays set, so the prompt is still due at the next visit to the
    // hub.
    if (Global<Application>().IsInternetReachable()) {
        ProcessRatingPopup();
    }
}

void StoreRatingService::ProcessRatingPopup()
{
    _showTargetRatePopup();
    MarkRatingPopupAsDisplayed();
}

void StoreRatingService::ShowCustomRatingPopup()
{
    ShowPopupByName("StoreRatingPopup");
}

bool StoreRatingService::CouldPrompt() const
{
    return !_tutorialModel->IsTutorialRunning() &&
           Global<Preferences>().GetInt(PrefHelper::APP_RATING_PROMPT_STATUS, PROMPT_ALLOWED) == PROMPT_ALLOWED;
}

void StoreRatingService::OpenStorePage() const
{
    const std::string& url = Global<DeploymentSettings>().appStorePageUrl;
    if (url.empty()) {
        LiveLogger::LogWarning("The game's page in the app store is not set: it cannot be opened");
        return;
    }
    Global<Application>().OpenUrl(url);
}

float StoreRatingService::RatingLevel(uint32_t constantId) const
{
    return _constantModel->constantsById.At(constantId);
}

} // namespace Halberd
