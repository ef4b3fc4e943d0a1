/*
 * Checks a guild's name, edits the player's guild and founds a new one. Creation derives from the
 * edition to share its parameters, but replaces its Execute and its success handling. An accepted
 * edit is copied from the served event into the guild already held, while a creation takes its
 * guild from the answer. Creation reports through guildCreationProcessDone, with true on success
 * and false on a soft error.
 */
#include "game/meta/guild/GuildEditionControllers.h"

#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

void CheckGuildNameController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::NAME, ServedEvent<CheckGuildNameEvent>().name);
    PushActivity(Activity{.name = RouteHelper::GUILD_CHECK_NAME,
                          .parameters = _params,
                          .model = New<NetworkCheckGuildNameResponseModel>()});
}

void CheckGuildNameController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    _guildModel->guildNameChecked.Execute(Response<NetworkCheckGuildNameResponseModel>().unique);
}

void EditGuildController::Execute()
{
    Super::Execute();
    FillParams();
    PushActivity(RouteHelper::GUILD_EDIT);
}

void EditGuildController::FillParams()
{
    const auto& event = ServedEvent<EditGuildNetworkEvent>();
    _params.Set(RouteHelper::DESCRIPTION, event.description);
    _params.Set(RouteHelper::ICON, event.icon);
    _params.Set(RouteHelper::STATE, event.state);
    _params.Set(RouteHelper::MOTD, event.motd);
    _params.Set(RouteHelper::COUNTRY, event.country);
}

void EditGuildController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto& event = ServedEvent<EditGuildNetworkEvent>();
    GuildConfig& guild = *_guildModel->ownGuild;
    // Both comparisons must come before the assignments, after which they would find no
    // difference. If only the motd was edited, the tracking signal gets false and true.
    const bool descriptionChanged = guild.description != event.description;
    const bool motdChanged = guild.motd != event.motd;
    guild.description = event.description;
    guild.icon = event.icon;
    guild.state = static_cast<GuildStatus>(event.state);
    guild.motd = event.motd;
    guild.country = event.country;
    _guildModel->ownGuildUpdated.Execute();
    _guildModel->ownGuildUpdatedForTracking.Execute(descriptionChanged, motdChanged);
}

void CreateGuildController::Execute()
{
    // Not the edition's: another activity, with the new guild for an answer.
    NetworkAbstractCommonController::Execute();
    FillParams();
    PushActivity(Activity{
        .name = RouteHelper::GUILD_CREATE, .parameters = _params, .model = New<NetworkGuildInfoResponseModel>()});
}

// Super is the edition's version, so the description, icon, state, motd and country go out
// together with the name.
void CreateGuildController::FillParams()
{
    Super::FillParams();
    _params.Set(RouteHelper::NAME, ServedEvent<CreateGuildNetworkEvent>().name);
}

void CreateGuildController::NetworkActivitySuccess()
{
    // Nothing of the edition's success applies, and the answer has no refill dates.
    const auto price = static_cast<int>(_constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_CREATION_COST));
    // The gold is taken off locally, at the price in the constants, before the signal tells
    // listeners that the guild exists.
    _playerProgressionModel->RemoveItems(ItemIdHelper::GOLD, price);
    _guildModel->ownGuild = Response<NetworkGuildInfoResponseModel>().guild;
    _guildModel->guildCreationProcessDone.Execute(true);
}

// Gold is removed only on success, so there is nothing to give back here.
void CreateGuildController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _guildModel->guildCreationProcessDone.Execute(false);
}

} // namespace Halberd
