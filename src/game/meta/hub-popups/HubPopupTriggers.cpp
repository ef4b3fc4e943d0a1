#include "game/meta/hub-popups/HubPopupTriggers.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "framework/popups/IPopup.h"
#include "game/bundles/Bundles.h"
#include "game/data/login-rewards/DailyLoginModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/ui/UIModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/meta/popups/PopupByName.h"
#include "game/net/bridge/TesselBridge.h"

namespace Halberd {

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
    return !progressionModel->availableDailyLogins.empty() && !_dailyLoginModel->wasDailyLoginOfferShown;
}

void DownloadAllPopupTrigger::Show()
{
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
    if (!popup) {
        return;
    }
    _uiModel->isUIAllowingBackButton = false;
    popup->closed.Add({_uiModel.Get(), [uiModel = _uiModel](IPopup&) { uiModel->isUIAllowingBackButton = true; }});
}

bool NameRegistrationPopupTrigger::IsReadyByExtraConditions()
{
    return _playerModel->IsNameRegistrationPopupRequired();
}

} // namespace Halberd
