/*
 * Ties the JSON keys of the bucket service's answers to the fields that Bucket reads. The types
 * nest: an answer's "data" is a DataFromBucket, whose own "data" may hold the leaderboards and
 * members. The keys must match the service's spelling, so last_modified fills lastModified.
 */
#include "game/online/chat/BucketAnswers.h"

namespace Halberd {

void InnerDataFromBucket::Describe(TypeBuilder<InnerDataFromBucket>& type)
{
    type.Field("leaderboards", &InnerDataFromBucket::leaderboards);
    type.Field("members", &InnerDataFromBucket::members);
}

void DataFromBucket::Describe(TypeBuilder<DataFromBucket>& type)
{
    type.Field("id", &DataFromBucket::id);
    type.Field("message", &DataFromBucket::message);
    type.Field("fromName", &DataFromBucket::fromName);
    type.Field("from", &DataFromBucket::from);
    type.Field("data", &DataFromBucket::data);
}

void GetDataFromBucket::Describe(TypeBuilder<GetDataFromBucket>& type)
{
    type.Field("error", &GetDataFromBucket::error);
    type.Field("reason", &GetDataFromBucket::reason);
    type.Field("last_modified", &GetDataFromBucket::lastModified);
    type.Field("last_fed_id", &GetDataFromBucket::lastFedId);
    type.Field("data", &GetDataFromBucket::data);
    type.Field("cas", &GetDataFromBucket::cas);
    type.Field("fed_id", &GetDataFromBucket::fedId);
    type.Field("date", &GetDataFromBucket::date);
    type.Field("id", &GetDataFromBucket::id);
}

// Bucket takes the presence of game_session_id as the sign of success, which is why that field
// alone is optional here.
void WriteDataFromBucket::Describe(TypeBuilder<WriteDataFromBucket>& type)
{
    type.Field("error", &WriteDataFromBucket::error);
    type.Field("reason", &WriteDataFromBucket::reason);
    type.Field("game_session_id", &WriteDataFromBucket::gameSessionId);
}

} // namespace Halberd
