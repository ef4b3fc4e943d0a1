#pragma once

#include "game/meta/hub-popups/PopupTriggerBase.h"

namespace Halberd {

class DailyLoginModel;
class MOTDService;
class PlayerModel;
class SocialModel;
class UIModel;

/// The daily login reward, when one waits and the calendar has not been offered in this run.
class ClaimDailyRewardPopupTrigger final : public PopupTriggerBase
{
    DECLARE_TYPE(ClaimDailyRewardPopupTrigger, PopupTriggerBase);

public:
    explicit ClaimDailyRewardPopupTrigger(Handle<PlayerProgressionModel> progression);

    void Show() override;
    uint16_t targetUserLevelToShow() const override { return 0; }
    bool IsReadyByExtraConditions() override;
    bool IsRequiredForCurrentSession() override { return IsReadyByExtraConditions(); }

private:
    Handle<DailyLoginModel> _dailyLoginModel;
};

/// The message of the day, on the days when it may open by itself.
class MotdPopupTrigger final : public PopupTriggerBase
{
    DECLARE_TYPE(MotdPopupTrigger, PopupTriggerBase);

public:
    explicit MotdPopupTrigger(Handle<PlayerProgressionModel> progression);

    void Show() override;
    uint16_t targetUserLevelToShow() const override { return 0; }
    bool IsReadyByExtraConditions() override;

private:
    Handle<MOTDService> _motdService;
};

/// The offer to download all the content, once an installation.
class DownloadAllPopupTrigger final : public PopupTriggerBase
{
    DECLARE_TYPE(DownloadAllPopupTrigger, PopupTriggerBase);

public:
    using PopupTriggerBase::PopupTriggerBase;

    void Show() override;
    uint16_t targetUserLevelToShow() const override { return 3; }
    bool IsReadyByExtraConditions() override;
    bool IsRequiredForCurrentSession() override { return IsReadyByExtraConditions(); }
};

/// The name registration, for a player who has no name yet. The back button waits until it closes.
class NameRegistrationPopupTrigger final : public PopupTriggerBase
{
    DECLARE_TYPE(NameRegistrationPopupTrigger, PopupTriggerBase);

public:
    explicit NameRegistrationPopupTrigger(Handle<PlayerProgressionModel> progression);

    void Show() override;
    uint16_t targetUserLevelToShow() const override { return 4; }
    bool IsReadyByExtraConditions() override;
    bool IsRequiredForCurrentSession() override { return IsReadyByExtraConditions(); }

private:
    Handle<PlayerModel> _playerModel;
    Handle<UIModel> _uiModel;
};

/// The platform's sign-in, for a player who has neither signed in nor chosen a name.
class SocialLoginPopupTrigger final : public PopupTriggerBase
{
    DECLARE_TYPE(SocialLoginPopupTrigger, PopupTriggerBase);

public:
    explicit SocialLoginPopupTrigger(Handle<PlayerProgressionModel> progression);

    void Show() override;
    uint16_t targetUserLevelToShow() const override { return 4; }
    bool IsReadyByExtraConditions() override;
    bool IsRequiredForCurrentSession() override { return IsReadyByExtraConditions(); }

private:
    Handle<SocialModel> _socialModel;
    Handle<PlayerModel> _playerModel;
};

} // namespace Halberd
