/*
 * Ties the JSON names in the service's answers to the fields of the answer structs, one Describe
 * for each, which JsonReader relies on to read them. Each begins with DescribeError, so every kind
 * of answer can carry the service's error. The quoted names belong to the service and must keep
 * its spelling, whatever the C++ fields are called.
 */
#include "game/online/chat/SessionAnswers.h"

namespace Halberd {

void ClusterJson::Describe(TypeBuilder<ClusterJson>& type)
{
    DescribeError(type);
    type.Field("clusters", &ClusterJson::clusters);
}

void SessionJson::Describe(TypeBuilder<SessionJson>& type)
{
    DescribeError(type);
    // Both fields are optional, and CreateGameSessionRoutine makes a session only when both have
    // come.
    type.Field("game_session_id", &SessionJson::gameSessionId);
    type.Field("cluster", &SessionJson::cluster);
}

void CreateBucketJson::Describe(TypeBuilder<CreateBucketJson>& type)
{
    DescribeError(type);
    type.Field("game_session_id", &CreateBucketJson::gameSessionId);
}

void ListBucketJson::Describe(TypeBuilder<ListBucketJson>& type)
{
    DescribeError(type);
    type.Field("id", &ListBucketJson::id);
    type.Field("rights", &ListBucketJson::rights);
    // The parameter is the builder; the member pointer names the bucket's own field, which happens
    // to be called the same.
    type.Field("type", &ListBucketJson::type);
}

void SessionInfoJson::Describe(TypeBuilder<SessionInfoJson>& type)
{
    DescribeError(type);
    type.Field("status", &SessionInfoJson::status);
    type.Field("cluster", &SessionInfoJson::cluster);
    type.Field("owner", &SessionInfoJson::owner);
    type.Field("product", &SessionInfoJson::product);
    type.Field("portal", &SessionInfoJson::portal);
    type.Field("created", &SessionInfoJson::created);
    type.Field("expiration", &SessionInfoJson::expiration);
    type.Field("allowed", &SessionInfoJson::allowed);
    type.Field("joined", &SessionInfoJson::joined);
    type.Field("banned", &SessionInfoJson::banned);
    type.Field("matchmacking", &SessionInfoJson::matchmacking);
    type.Field("game_session_id", &SessionInfoJson::gameSessionId);
}

} // namespace Halberd
