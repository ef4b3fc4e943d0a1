#pragma once

#include "game/data/bridge/VantorComplientStateModel.h"
#include "game/data/guild/GuildChatMessages.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"

#include <span>

namespace Halberd {

class GuildPvpSeasonInfoConfig;
class GuildsConfigModel;
class PvpMatch;

/// All that the client knows of guilds: the player's own, the one on screen, a search's results, and the war. The
/// guild's controllers write to it and raise its signals. It is READY once the guild file has been read.
class GuildModel final : public VantorComplientStateModel
{
    DECLARE_TYPE(GuildModel, VantorComplientStateModel);

public:
    static void Describe(TypeBuilder<GuildModel>& type);

    static constexpr char DATA_BINDING_ID[] = "guild";

    bool CanRequest() const { return !soldierTokenRequestPending; }

    /// Empty without a guild, and between its wars.
    Ref<GuildPvpWarConfig> OwnWar() const { return ownGuild ? ownGuild->war : nullptr; }

    /// Null without a war.
    const OrderedMap<uint32_t, Ref<GuildPvpAssignmentConfig>>* IdToAssignments() const;

    /// Throws unless the player has entered the war.
    const Ref<PvpMatch>& CurrentMatch() const;

    /// The war's screens ask before they read the guild's war or season. False comes with a warning.
    bool IsGuildPvpDataValid() const;

    /// Gives the war's assignments their missions, drops those that have none, and orders the members by score.
    void SyncWar(const GuildsConfigModel& config);
    void RefreshAssignmentList();
    void SyncShards();

    /// Finds the own guild's line, and rebuilds the lines ordered by id.
    void SyncLeaderboards();

    void InitOwnGuildSeason() { ownGuild->season = New<GuildPvpSeasonConfig>(); }

    /// The guild keeps its rank if its trophies reach none.
    void UpdateGuildSeasonRank();

    /// Takes in one update of the chat's live data. Either list may be empty, and then changes nothing.
    void ApplyRealTimeData(std::span<const GuildChatMemberInfoMessage> members,
                           std::span<const GuildChatLeaderboardMessage> lines);

    /// Forgets the guild, its war and the search. `ranks` and a pending request stay.
    void CleanUp();

    Ref<GuildConfig> ownGuild;

    /// The one on the information screen.
    Ref<GuildConfig> selectedGuild;
    OrderedMap<int, std::string> ranks;
    bool soldierTokenRequestPending = false;

    /// A search's results, page after page, and by id.
    std::vector<Ref<GuildConfig>> searchedGuilds;
    OrderedMap<std::string, Ref<GuildConfig>> idToGuild;
    int maxPageOfSearchedGuilds = 0;
    int activeGuildsCount = 0;

    Ref<GuildPvpSeasonInfoConfig> seasonInfo;
    Ref<GuildPvpPlayerConfig> playerInfo;
    Ref<GuildPvpLeaderboardGroupConfig> leaderboards;
    Ref<GuildPvpLeaderboardRewardGroupConfig> rewards;
    int matchmakingTimeOut = UNSET_INT;
    int lastEarnedPoints = UNSET_INT;

    /// The player only watches this phase of the war.
    bool isSpectator = false;

    /// The opponents of the current entry into the war.
    std::vector<Ref<PvpMatch>> pvpMatchs;
    int pvpMatchIndex = UNSET_INT;
    int pvpSkipCount = UNSET_INT;

    Signal<> guildsSearched;
    Signal<> guildHubInfoUpdated;
    Signal<> ownGuildUpdated;
    Signal<> selectedGuildUpdated;
    Signal<> guildApplicationAccepted;
    Signal<> onGuildLeave;
    Signal<> realTimeMessageReceived;

    /// With whether the description changed, and whether the message of the day did.
    Signal<bool, bool> ownGuildUpdatedForTracking;

    /// With true for an application that was sent, and the guild with its id.
    Signal<bool, const std::string&, GuildConfig*> guildApplicationUpdated;

    /// With whether it succeeded, and whether the name is free.
    Signal<bool> guildCreationProcessDone;
    Signal<bool> guildNameChecked;

    /// With the recipients' ids.
    Signal<const std::vector<std::string>&> mailSent;
    Signal<const std::string&, GuildRank> memberPromoted;

    /// With the soldier whose tokens were asked for.
    Signal<uint32_t> requested;

    /// With the member's id, the soldier and the count.
    Signal<const std::string&, uint32_t, int> donated;

    Signal<> guildPvpInfoUpdated;
    Signal<> guildEnlisted;
    Signal<> assignmentUnlocked;
    Signal<> guildPvPEntered;
    Signal<> pvpMatchIndexChanged;
    Signal<> memberScoreUpdated;
    Signal<> gachaClaimed;

    /// With the item and the quantity that an assignment's battle brought.
    Signal<uint32_t, int> guildTokenReceived;

private:
    void ReplaceMembers(std::span<const GuildChatMemberInfoMessage> members);
    void UpdateLeaderboard(std::span<const GuildChatLeaderboardMessage> lines);
};

} // namespace Halberd
