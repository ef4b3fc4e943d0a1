#pragma once

#include "base/types/Type.h"
#include "game/data/guild/GuildChatMessages.h"

namespace Halberd {

/// The guild's live data in an object bucket.
struct InnerDataFromBucket
{
    static void Describe(TypeBuilder<InnerDataFromBucket>& type);

    std::vector<GuildChatLeaderboardMessage> leaderboards;
    std::vector<GuildChatMemberInfoMessage> members;
};

/// What an entry or a document holds.
struct DataFromBucket
{
    static void Describe(TypeBuilder<DataFromBucket>& type);

    int id = 0;
    std::string message;
    std::string fromName;
    std::string from;
    std::optional<InnerDataFromBucket> data;
};

/// One entry of a log bucket's answer, or the whole answer of an object bucket.
struct GetDataFromBucket
{
    static void Describe(TypeBuilder<GetDataFromBucket>& type);

    std::string error;
    std::string reason;
    std::string lastModified;
    std::string lastFedId;
    std::optional<DataFromBucket> data;
    std::string cas;
    std::string fedId;
    std::string date;
    int id = 0;
};

/// The answer to a write.
struct WriteDataFromBucket
{
    static void Describe(TypeBuilder<WriteDataFromBucket>& type);

    std::string error;
    std::string reason;
    std::optional<std::string> gameSessionId;
};

} // namespace Halberd
