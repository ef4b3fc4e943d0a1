/*
 * Implements the popups that the hub can open by itself, each as a pair of a condition and a way
 * to show it. The queue asks the condition, removes the trigger and only then calls Show, so
 * whatever must outlive Show cannot depend on the trigger. Most conditions read the player's
 * models, while the download offer keeps its mark in the device's preferences.
 */
#include "game/meta/hub-popups/HubPopupTriggers.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "framework/core/Routiner.h"
#include "framework/popups/IPopup.h"
#include "game/bundles/Bundles.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/login-rewards/DailyLoginModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/social/SocialModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/online/motd/MOTDService.h"
#include "game/online/social/ShowSocialLoginBehavior.h"
#include "game/online/social/SocialStrategyPickHelper.h"
#include "game/presentation/registries/PopupByName.h"

namespace Halberd {
namespace {

/// The sign-in runs on after its trigger has left the queue.
Task<> RunSocialLogin(Ref<ShowSocialLoginBehavior> behavior)
{
    // The behaviour is taken by value, so the coroutine holds its own reference for as long as the
    // sign-in runs.
    co_await behavior->Run();
}

} // namespace

ClaimDailyRewardPopupTrigger::ClaimDailyRewardPopupTrigger(Handle<PlayerProgressionModel> progression)
    : PopupTriggerBase(std::move(progression)), _dailyLoginModel(GetTesselModel<DailyLoginModel>(this))
{
}

void ClaimDailyRewardPopupTrigger::Show()
{
    ShowPopupByName("DailyRewardPopup");
}

bool ClaimDailyRewardPopupTrigger::IsReadyByExtraConditions()
{
    // Both are read afresh at each call, so an offer shown elsewhere in the meantime also holds
    // this popup back.
    return !progressionModel->availableDailyLogins.empty() && !_dailyLoginModel->wasDailyLoginOfferShown;
}

MotdPopupTrigger::MotdPopupTrigger(Handle<PlayerProgressionModel> progression)
    : PopupTriggerBase(std::move(progression)), _motdService(GetTesselService<MOTDService>())
{
}

void MotdPopupTrigger::Show()
{
    ShowPopupByName("MOTDPopup");
}

bool MotdPopupTrigger::IsReadyByExtraConditions()
{
    // Without the service the message is never due, and the trigger just stays in the queue.
    return _motdService && _motdService->IsMOTDAutoOpeningAvailableToday();
}

void DownloadAllPopupTrigger::Show()
{
    // The mark is written before the popup opens, so the offer counts as made however the player
    // leaves it.
    Global<Preferences>().SetInt(PrefHelper::DOWNLOAD_ALL_FORCED_DONE, 1);
    ShowPopupByName("DownloadAllPopup");
}

bool DownloadAllPopupTrigger::IsReadyByExtraConditions()
{
    return Bundles::Instance().Enabled() && Global<Preferences>().GetInt(PrefHelper::DOWNLOAD_ALL_FORCED_DONE) == 0;
}

NameRegistrationPopupTrigger::NameRegistrationPopupTrigger(Handle<PlayerProgressionModel> progression)
    : PopupTriggerBase(std::move(progression)),
      _playerModel(GetModel<PlayerModel>()),
      _uiModel(GetTesselModel<UIModel>(this))
{
}

void NameRegistrationPopupTrigger::Show()
{
    const Handle<IPopup> popup = ShowPopupByName("PlayerNameRegistrationPopup");
    // The back button is blocked only once a popup exists, since its closing is what gives the
    // button back.
    if (!popup) {
        return;
    }
    _uiModel->isUIAllowingBackButton = false;
    // The callback is tied to the UI model and captures a handle to it, not this trigger, which
    // has left the queue and may be gone by the time the popup closes.
    popup->closed.Add({_uiModel.Get(), [uiModel = _uiModel](IPopup&) { uiModel->isUIAllowingBackButton = true; }});
}

bool NameRegistrationPopupTrigger::IsReadyByExtraConditions()
{
    return _playerModel->IsNameRegistrationPopupRequired();
}

SocialLoginPopupTrigger::SocialLoginPopupTrigger(Handle<PlayerProgressionModel> progression)
    : PopupTriggerBase(std::move(progression)),
      _socialModel(SocialStrategyPickHelper::GetSocialModel()),
      _playerModel(GetModel<PlayerModel>())
{
}

void SocialLoginPopupTrigger::Show()
{
    RoutineManager::StartRoutine(RunSocialLogin(New<ShowSocialLoginBehavior>()));
}

bool SocialLoginPopupTrigger::IsReadyByExtraConditions()
{
    // Both must be required: a player who already has a name is not asked to sign in here, even if
    // the social model still wants it.
    return _socialModel->IsSocialLoginPopupRequired() && _playerModel->IsNameRegistrationPopupRequired();
}

} // namespace Halberd
