/*
 * Turns taps on one button into a guild war event, a change of screen or a floating text,
 * depending on the button's state. The owner initialises the button, hands over the war and sets
 * the state through GuildPVPButton; the one state change made here is the lock after a call to
 * action. The war's own state then decides between enlisting and opening a screen.
 */
#include "game/ui/guild-war/GuildPVPButtonWidget.h"

#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"

namespace Halberd {
namespace {

constexpr float FLOATING_TEXT_SECONDS = 1;

} // namespace

void GuildPVPButtonWidget::Describe(TypeBuilder<GuildPVPButtonWidget>& type)
{
    type.Field("guildPVPButton", &Self::_guildPVPButton).Required();
}

void GuildPVPButtonWidget::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
}

// Binds a handler per state but selects none of the states; that is left to the owner. DISABLED
// gets no callback, so a tap in it does nothing here.
void GuildPVPButtonWidget::InitialiseButton()
{
    HB_StandardButton& button = *_guildPVPButton;
    button.InitButton();
    button.SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnGuildWarSpectateClick}});
    button.SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnGuildWarClick}});
    button.SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnGuildWarClickLock}});
    button.SetState(ButtonStateEnum::DISABLED, {});
}

// Null is accepted: the call to action then ignores taps, and a spectator's tap leads to the war
// choice.
void GuildPVPButtonWidget::SetWarConfig(Ref<GuildPvpWarConfig> warConfig)
{
    _guildPvpWarConfig = std::move(warConfig);
}

HB_StandardButton& GuildPVPButtonWidget::GuildPVPButton() const
{
    return *_guildPVPButton;
}

/// Locked until the owner refreshes it, so that a second tap does not enlist twice.
void GuildPVPButtonWidget::OnGuildWarClick(int)
{
    // Checked before the lock, so that a tap without a war does not leave the button locked.
    if (!_guildPvpWarConfig) {
        return;
    }
    _guildPVPButton->ChangeState(ButtonStateEnum::LOCK);
    switch (_guildPvpWarConfig->state) {
    // In these three states there is no war to open, so the tap asks for an enlistment and stays
    // on this screen. Any other state, such as ENLISTMENT, marks the badge as seen and opens the
    // war.
    case GuildPvpState::NONE:
    case GuildPvpState::ENLISTMENT_FAILED:
    case GuildPvpState::MATCHMAKING_FAILED:
        Dispatch(New<GuildPvpEvent>(GuildPvpEvent::ENLIST));
        return;
    default:
        _badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::GUILD_WAR);
        GoToCurrentPvpState();
        return;
    }
}

void GuildPVPButtonWidget::OnGuildWarSpectateClick(int)
{
    GoToCurrentPvpState();
}

void GuildPVPButtonWidget::OnGuildWarClickLock(int)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{.transform = &_guildPVPButton->Owner(),
                                                      .text = "GUILD_HUB_GUILD_REQUIREMENTS"_key.GetReadable(true),
                                                      .duration = FLOATING_TEXT_SECONDS});
}

void GuildPVPButtonWidget::GoToCurrentPvpState()
{
    if (_guildPvpWarConfig && _guildPvpWarConfig->state == GuildPvpState::ENLISTMENT) {
        _stateProxyService->ChangeState<GPVPEnlistmentState>();
    } else {
        _stateProxyService->ChangeState<GuildWarChoiceState>();
    }
}

} // namespace Halberd
