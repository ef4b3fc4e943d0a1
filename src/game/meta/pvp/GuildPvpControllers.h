#pragma once

#include "game/controllers/NetworkAbstractLootController.h"

namespace Halberd {

class GuildModel;
class GuildPvpWarConfig;
class GuildsConfigModel;

/// Fetches the state of the own guild's war, and settles whether the player takes part in its phase or only watches.
/// The change to a screen of the war waits for it.
class GetGuildPvpInfoController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(GetGuildPvpInfoController, NetworkAbstractCommonController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    void ChooseRole(const GuildPvpWarConfig& war);
    void CancelStateChange();

    Handle<GuildsConfigModel> _guildsConfigModel;
};

/// Enlists the guild for the next war.
class EnlistInGuildPvpController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(EnlistInGuildPvpController, NetworkAbstractCommonController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<GuildsConfigModel> _guildsConfigModel;
};

/// Unlocks an assignment of the enlistment with assignment passes. Each unlock costs more than the last, up to the last
/// price of the season's list.
class UnlockGuildPvpAssignmentController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(UnlockGuildPvpAssignmentController, NetworkAbstractCommonController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;

    Handle<GuildsConfigModel> _guildsConfigModel;
};

/// Claims the guild war's gacha, for the season's price.
class ClaimGuildPvpGachaController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(ClaimGuildPvpGachaController, NetworkAbstractLootController);

    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// Fetches the members' scores in the war, and drops the members that have none.
class GuildMemberScoreGetController final : public NetworkAbstractController
{
    DECLARE_TYPE(GuildMemberScoreGetController, NetworkAbstractController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<GuildModel> _guildModel;
};

} // namespace Halberd
