/*
 * Two small guild hub widgets: a summary of the own guild with a button to its information state,
 * and a button that opens the guild information popup. The summary binds one refresh to the guild
 * model's events and rebuilds its whole content from the model each time, so it keeps no copy of
 * the guild's data. The popup button needs no model and is set up once.
 */
#include "game/ui/guild/GuildHubWidgets.h"

#include "base/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/ui/guild/GuildInfoPopup.h"
#include "game/ui/guild/GuildPortraitWidgets.h"

#include <fmt/format.h>

namespace Halberd {

void GuildInfoSmallView::Describe(TypeBuilder<GuildInfoSmallView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("guildMembersCount", &Self::_guildMembersCount).Required();
    type.Field("guildPortrait", &Self::_guildPortrait).Required();
    type.Field("guildInfoButton", &Self::_guildInfoButton).Required();
}

void GuildInfoSmallView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _guildModel = GetModel<GuildModel>();
    _constantModel = GetModel<ConstantsConfigModel>();
    _stateProxyService = GetService<ApplicationStateProxyService>();

    _guildInfoButton->InitButton();
    // The content of the NORMAL state, with its callback and title, is supplied before the button
    // is switched to that state.
    _guildInfoButton->SetState(
        ButtonStateEnum::NORMAL,
        {.callback = {this, &Self::ClickOnInfoButton}, .title = Localization::GetReadable("GUILD_HUB_MYGUILD", true)});
    _guildInfoButton->ChangeState(ButtonStateEnum::NORMAL);
    _guildInfoButton->BadgeNotification().Init(GetModel<BadgeNotificationModel>());
    _guildModel->ownGuildUpdated.Bind({this, &Self::RefreshAll});
    _guildModel->onGuildLeave.Bind({this, &Self::RefreshAll});
    _guildModel->guildHubInfoUpdated.Bind({this, &Self::RefreshAll});
    // This event carries three arguments, so a lambda drops them; the refresh reads what it needs
    // from the model.
    _guildModel->guildApplicationUpdated.Bind({this, [this](bool, const std::string&, GuildConfig*) { RefreshAll(); }});
    // The guild may have been loaded before these bindings existed, so the first display does not
    // wait for an event.
    RefreshAll();
}

void GuildInfoSmallView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_guildInfoButton) {
        _guildInfoButton->onClick.RemoveAll(this);
    }
    if (_guildModel) {
        _guildModel->ownGuildUpdated.UnbindAll(this);
        _guildModel->onGuildLeave.UnbindAll(this);
        _guildModel->guildHubInfoUpdated.UnbindAll(this);
        _guildModel->guildApplicationUpdated.UnbindAll(this);
    }
}

void GuildInfoSmallView::RefreshAll()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    // Without season information the summary stays hidden even for a guild member. The early
    // return also keeps the badge update below from running without a guild.
    if (!guild || !_guildModel->seasonInfo) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    _guildName->SetText(Unicode::ToUpper(guild->name));
    const auto membersMax =
        static_cast<int>(_constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_MEMBERS_MAX));
    // With 12 members and a limit of 50, the label reads "12/50".
    _guildMembersCount->SetText(fmt::format("{}/{}", guild->numberOfMembers, membersMax));
    _guildPortrait->SetGuildPortrait(*guild, *_guildModel);
    UpdateBadgeNotificationService();
}

// Requires an own guild, which RefreshAll has checked before calling. The badge needs both
// conditions: pending applications show nothing to a member who does not manage the guild, and a
// manager sees no badge when the list is empty.
void GuildInfoSmallView::UpdateBadgeNotificationService()
{
    const bool hasPending = !_guildModel->ownGuild->applications.IsEmpty();
    const bool isManager = GuildHelper::IsManagerOfGuild(*_guildModel, *_playerProgressionModel);
    _guildInfoButton->BadgeNotification().Display(isManager && hasPending);
}

// The own guild is known already, so the change asks the server nothing.
void GuildInfoSmallView::ClickOnInfoButton(int)
{
    _stateProxyService->ChangeState<GuildInfoState>({.ignoreEventCall = true});
}

void SpawnInfoPopupWidget::Describe(TypeBuilder<SpawnInfoPopupWidget>& type)
{
    type.Field("guildInfoPopupButton", &Self::_guildInfoPopupButton).Required();
}

// Gives the owner access to the button itself. The handle is dereferenced without a test, so the
// field, registered as required, must be set.
HB_StandardIconButton& SpawnInfoPopupWidget::GuildInfoPopupButton() const
{
    return *_guildInfoPopupButton;
}

void SpawnInfoPopupWidget::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildInfoPopupButton->InitButton();
    // The click argument is unused, since the popup is opened through a static call that takes
    // nothing from this widget.
    _guildInfoPopupButton->SetState(ButtonStateEnum::NORMAL,
                                    BaseButtonStateContext({this, [](int) { GuildInfoPopup::Open(); }},
                                                           CustomColorHelper::PUR_WHITE, CustomColorHelper::PUR_BLACK));
    _guildInfoPopupButton->ChangeState(ButtonStateEnum::NORMAL);
}

} // namespace Halberd
