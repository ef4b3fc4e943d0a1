#pragma once

#include "framework/tessel/AbstractController.h"
#include "game/battle/controllers/MissionControllers.h"

namespace Halberd {

class BattleModel;
class OrdersConfigModel;
class PlayerLoadout;
class PvpMatch;

/// Fetches the solo opponents when the player reaches the tactics step, and makes the first one the enemy.
class EnterPvpMatchmakingController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(EnterPvpMatchmakingController, NetworkAbstractCommonController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;
};

/// Reports a solo fight, and takes over its points, streaks and leaderboard place.
class PvpPlayController final : public AbstractMissionPlayController
{
    DECLARE_TYPE(PvpPlayController, AbstractMissionPlayController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;
    void TryUpdateSoloPvpLeaderboardModel();
};

/// Claims a milestone of the solo season.
class ClaimPvpMilestoneRewardsController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(ClaimPvpMilestoneRewardsController, NetworkAbstractLootController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// Forgets the solo opponents.
class ResetPvPOpponentListController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ResetPvPOpponentListController, AbstractController);

private:
    void Execute() override;
};

/// Asks how long the guild war's matchmaking still runs.
class CheckGuildPvpMatchmaking final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(CheckGuildPvpMatchmaking, NetworkAbstractCommonController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;
};

/// Fetches the guild war's opponents and starts the fight against the current one. The fight counts as lost until a
/// won play answer says otherwise.
class GuildPvpEnterController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(GuildPvpEnterController, NetworkAbstractCommonController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    void SoftErrorCatched(int code) override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;
};

/// Reports a fight of the guild war.
class GuildPvpPlayController final : public AbstractMissionPlayController
{
    DECLARE_TYPE(GuildPvpPlayController, AbstractMissionPlayController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
    void SoftErrorCatched(int code) override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;
};

} // namespace Halberd
