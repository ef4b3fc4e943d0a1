#pragma once

#include "game/data/guild/GuildRank.h"
#include "game/meta/guild/AbstractGuildController.h"

#include <map>

namespace Halberd {

/// The base of promotion and demotion: both send the member's rank, and the answer moves it from the rank that was
/// sent, even when another answer has moved it meanwhile.
class AbstractGuildRankController : public AbstractGuildController
{
    DECLARE_TYPE(AbstractGuildRankController, AbstractGuildController);

protected:
    void GetParams() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    /// The member's new rank, from the one that was sent.
    virtual GuildRank NewRank(GuildRank sentRank) const = 0;
    virtual void ExecuteSignals(const std::string& playerId, GuildRank newRank) = 0;

private:
    std::map<const NetworkEvent*, GuildRank> _sentRanks;
};

/// Raises a member by one rank, or to the rank that the event gives.
class PromoteGuildMemberController final : public AbstractGuildRankController
{
    DECLARE_TYPE(PromoteGuildMemberController, AbstractGuildRankController);

    void CreationComplete() override;
    GuildRank NewRank(GuildRank sentRank) const override;
    void ExecuteSignals(const std::string& playerId, GuildRank newRank) override;
};

/// Lowers a member by one rank.
class DemoteGuildMemberController final : public AbstractGuildRankController
{
    DECLARE_TYPE(DemoteGuildMemberController, AbstractGuildRankController);

    void CreationComplete() override;
    GuildRank NewRank(GuildRank sentRank) const override;
    void ExecuteSignals(const std::string& playerId, GuildRank newRank) override;
};

/// Puts a member out of the guild.
class KickGuildMemberController final : public AbstractGuildController
{
    DECLARE_TYPE(KickGuildMemberController, AbstractGuildController);

    void CreationComplete() override;
    void GetParams() override;
    void NetworkActivitySuccess() override;
};

/// Takes the player out of the guild.
class LeaveGuildController final : public AbstractGuildController
{
    DECLARE_TYPE(LeaveGuildController, AbstractGuildController);

    void CreationComplete() override;
    void NetworkActivitySuccess() override;
};

} // namespace Halberd
