#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class NetworkAbstractSearchGuildsResponseModel;

/// Takes in a page of guilds: the first page replaces the list, any other is added to it.
class AbstractSearchGuildsController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(AbstractSearchGuildsController, NetworkAbstractCommonController);

protected:
    void ApplySearchAnswer(const NetworkAbstractSearchGuildsResponseModel& answer, int sentPage);
};

/// Fetches a page of the guilds that fit the player's search.
class SearchGuildsController : public AbstractSearchGuildsController
{
    DECLARE_TYPE(SearchGuildsController, AbstractSearchGuildsController);

protected:
    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// Fetches the player's guild with its season, or for a player without one a page of guilds to join.
class GetGuildHubInfoController final : public SearchGuildsController
{
    DECLARE_TYPE(GetGuildHubInfoController, SearchGuildsController);

    void Execute() override;
    void NetworkActivitySuccess() override;

    void ApplyOwnGuild();
};

/// Fetches the guild that the information screen shows. The change to that screen waits for it.
class GetGuildInfoController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(GetGuildInfoController, NetworkAbstractCommonController);

    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;
};

} // namespace Halberd
