#pragma once

#include "base/types/Type.h"
#include "game/online/profile/IMeridianJsonResponse.h"

#include <optional>

namespace Halberd {

/// The answer to "clusters".
struct ClusterJson : IMeridianJsonResponse
{
    static void Describe(TypeBuilder<ClusterJson>& type);

    std::optional<std::vector<std::string>> clusters;
};

/// A session of "start", "join" and each of "list".
struct SessionJson : IMeridianJsonResponse
{
    static void Describe(TypeBuilder<SessionJson>& type);

    std::optional<std::string> gameSessionId;
    std::optional<std::string> cluster;
};

/// The answer to "bucket_create", "stop", "leave" and "ban".
struct CreateBucketJson : IMeridianJsonResponse
{
    static void Describe(TypeBuilder<CreateBucketJson>& type);

    std::optional<std::string> gameSessionId;
};

/// A bucket of "bucket_list".
struct ListBucketJson : IMeridianJsonResponse
{
    static void Describe(TypeBuilder<ListBucketJson>& type);

    std::string id;
    std::optional<std::string> rights;
    std::string type;
};

/// The answer to "info". The service spells "matchmacking" so.
struct SessionInfoJson : IMeridianJsonResponse
{
    static void Describe(TypeBuilder<SessionInfoJson>& type);

    std::string status;
    std::string cluster;
    std::string owner;
    std::string product;
    std::string portal;
    std::string created;
    std::string expiration;
    std::vector<std::string> allowed;
    std::vector<std::string> joined;
    std::vector<std::string> banned;
    std::string matchmacking;
    std::string gameSessionId;
};

} // namespace Halberd
