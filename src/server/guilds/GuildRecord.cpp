/*
 * Turns guild records, with their members, applications and mails, into stored JSON and back, and
 * builds the JSON that clients read. Storage runs through the Describe methods, whose field names
 * JsonReader and JsonWriter use on behalf of FromJson and ToJson. ToClientJson and
 * ToChatMemberJson go another way: they start from the fields in MemberFields and add by hand what
 * the reader is to see. So a field added to Describe is stored, but reaches no client until it is
 * added there too.
 */
#include "server/guilds/GuildRecord.h"

#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "base/types/TimeCodecs.h"
#include "game/helpers/text/PlayerNames.h"

#include <algorithm>

namespace GameServer {
namespace {

// Appends the UTC mark without converting anything, so the time handed in has to be in UTC
// already.
std::string ToUtc(DateTime time)
{
    return time.ToIsoText() + "Z";
}

/// Empty when the member has never asked.
std::string RequestTimeoutText(const GuildMemberRecord& member)
{
    // The soldier is the sign that a request was ever made. Without one the timeout may still hold
    // its default, which would otherwise go out as if it were a real date.
    return member.soldierReference == 0 ? "" : ToUtc(member.requestTimeoutAt);
}

/// What the member's running request shows to everyone.
void AddRequestFields(Json::Members& fields, const GuildMemberRecord& member)
{
    fields.Add("requestTimeoutAt", RequestTimeoutText(member));
    fields.Add("requestValue", member.requestValue);
    fields.Add("requestLimit", member.requestLimit);
    fields.Add("donationLimit", member.donationLimit);
    fields.Add("soldierReference", member.soldierReference);
}

// What members and applicants show alike. Rank, join date, war points and the token request are
// added by the callers for members, so a field put here is shown for applicants as well.
Json::Members MemberFields(const GuildMemberRecord& member)
{
    return {
        {"username", member.username},
        {"hashtag", member.hashtag},
        {"portrait", member.portrait},
        {"level", member.level},
        {"pvpPoints", member.pvpPoints},
        {"power", member.power},
        {"connectedAt", ToUtc(member.connectedAt)},
        {"totalDonation", member.totalDonation},
    };
}

} // namespace

// The texts are the keys of the stored JSON. Changing one parts the field from the records already
// saved under the old key.
void GuildMemberRecord::Describe(TypeBuilder<GuildMemberRecord>& type)
{
    type.Field("username", &GuildMemberRecord::username);
    type.Field("hashtag", &GuildMemberRecord::hashtag);
    type.Field("portrait", &GuildMemberRecord::portrait);
    type.Field("level", &GuildMemberRecord::level);
    type.Field("pvpPoints", &GuildMemberRecord::pvpPoints);
    type.Field("power", &GuildMemberRecord::power);
    type.Field("connectedAt", &GuildMemberRecord::connectedAt);
    type.Field("createdAt", &GuildMemberRecord::createdAt);
    type.Field("rank", &GuildMemberRecord::rank);
    type.Field("totalDonation", &GuildMemberRecord::totalDonation);
    type.Field("totalWarPoints", &GuildMemberRecord::totalWarPoints);
    type.Field("isSample", &GuildMemberRecord::isSample);
    type.Field("soldierReference", &GuildMemberRecord::soldierReference);
    type.Field("requestTimeoutAt", &GuildMemberRecord::requestTimeoutAt);
    type.Field("requestValue", &GuildMemberRecord::requestValue);
    type.Field("requestLimit", &GuildMemberRecord::requestLimit);
    type.Field("donationLimit", &GuildMemberRecord::donationLimit);
    type.Field("donationsByDonor", &GuildMemberRecord::donationsByDonor);
    type.Field("requestEntryId", &GuildMemberRecord::requestEntryId);
}

std::string GuildMemberRecord::UniqueName() const
{
    return PlayerNames::Plain(username, hashtag);
}

// Compares ranks by their order, so GuildRank has to grow with authority. An officer may put out a
// soldier by the first test, but not another officer, as the second asks for a leader. A leader
// fits neither test as a target, so nobody can put one out.
bool GuildMemberRecord::MayPutOut(const GuildMemberRecord& member) const
{
    return (member.rank <= GuildRank::SOLDIER && rank >= GuildRank::OFFICER) ||
           (member.rank == GuildRank::OFFICER && rank == GuildRank::LEADER);
}

void GuildApplicationRecord::Describe(TypeBuilder<GuildApplicationRecord>& type)
{
    // The record's own copy of the player's id. It is not the key in `GuildRecord::applications`,
    // which is the application's id.
    type.Field("playerId", &GuildApplicationRecord::playerId);
    type.Field("applicant", &GuildApplicationRecord::applicant);
    type.Field("appliedAt", &GuildApplicationRecord::appliedAt);
}

void GuildWarRewardRecord::Describe(TypeBuilder<GuildWarRewardRecord>& type)
{
    type.Field("playerId", &GuildWarRewardRecord::playerId);
    type.Field("mail", &GuildWarRewardRecord::mail);
    type.Field("sentAt", &GuildWarRewardRecord::sentAt);
}

void GuildRecord::Describe(TypeBuilder<GuildRecord>& type)
{
    type.Field("id", &GuildRecord::id);
    type.Field("name", &GuildRecord::name);
    type.Field("description", &GuildRecord::description);
    type.Field("motd", &GuildRecord::motd);
    type.Field("icon", &GuildRecord::icon);
    type.Field("country", &GuildRecord::country);
    type.Field("state", &GuildRecord::state);
    type.Field("createdAt", &GuildRecord::createdAt);
    type.Field("tokenRequestDate", &GuildRecord::tokenRequestDate);
    type.Field("members", &GuildRecord::members);
    type.Field("applications", &GuildRecord::applications);
    type.Field("war", &GuildRecord::war);
    type.Field("season", &GuildRecord::season);
    type.Field("lastSeason", &GuildRecord::lastSeason);
    type.Field("warRank", &GuildRecord::warRank);
    type.Field("unclaimedRewards", &GuildRecord::unclaimedRewards);
}

void GuildMailRecord::Describe(TypeBuilder<GuildMailRecord>& type)
{
    type.Field("guildId", &GuildMailRecord::guildId);
    type.Field("senderId", &GuildMailRecord::senderId);
    type.Field("recipientId", &GuildMailRecord::recipientId);
    type.Field("title", &GuildMailRecord::title);
    type.Field("subtitle", &GuildMailRecord::subtitle);
    type.Field("body", &GuildMailRecord::body);
    type.Field("sentAt", &GuildMailRecord::sentAt);
    type.Field("read", &GuildMailRecord::read);
}

GuildRecord GuildRecord::FromJson(const Json& json)
{
    return JsonReader().Read<GuildRecord>(json);
}

// Keeps the order of the texts, which is how the store's listing order carries over to the guilds.
std::vector<GuildRecord> GuildRecord::FromTexts(const std::vector<std::string>& texts)
{
    std::vector<GuildRecord> guilds;
    guilds.reserve(texts.size());
    for (const std::string& text : texts) {
        guilds.push_back(FromJson(Json::Parse(text)));
    }
    return guilds;
}

Json GuildRecord::ToJson() const
{
    return JsonWriter().Write(*this);
}

int GuildRecord::CollectionPower() const
{
    int power = 0;
    for (const auto& [playerId, member] : members) {
        power += member.power;
    }
    return power;
}

int GuildRecord::TrophiesIn(std::string_view seasonId) const
{
    // With season "B" at 30 trophies and lastSeason "A" at 50, asking for "B" gives 30, for "A" 50
    // and for any other season 0.
    if (season.seasonId == seasonId) {
        return season.trophies;
    }
    return lastSeason.seasonId == seasonId ? lastSeason.trophies : 0;
}

bool GuildRecord::IsSample() const
{
    // True for a guild without members too, since all_of holds for an empty range.
    return std::ranges::all_of(members, [](const auto& entry) { return entry.value.isSample; });
}

// Leaves out donationValue, which differs from viewer to viewer and so has no place in a document
// that all share. The player's id goes in as a field, where ToClientJson uses it as the key.
Json GuildRecord::ToChatMemberJson(std::string_view playerId, const GuildMemberRecord& member)
{
    Json::Members fields = MemberFields(member);
    fields.Add("_id", playerId);
    fields.Add("createdAt", ToUtc(member.createdAt));
    fields.Add("rank", static_cast<int>(member.rank));
    fields.Add("totalWarPoints", member.totalWarPoints);
    AddRequestFields(fields, member);
    return fields;
}

Json GuildRecord::ToClientJson(bool withApplications, std::string_view viewerId) const
{
    Json::Members memberList;
    for (const auto& [playerId, member] : members) {
        Json::Members fields = MemberFields(member);
        fields.Add("createdAt", ToUtc(member.createdAt));
        fields.Add("rank", static_cast<int>(member.rank));
        fields.Add("totalWarPoints", member.totalWarPoints);
        AddRequestFields(fields, member);
        // What the viewer has given to this member's request; 0 when they have no entry among the
        // donors.
        fields.Add("donationValue", member.donationsByDonor.GetOr(std::string(viewerId), 0));
        memberList.Add(playerId, std::move(fields));
    }
    Json::Members applicationList;
    // Without the right to see them, the answer still has its "applications" key, with nothing in
    // it.
    if (withApplications) {
        for (const auto& [applicationId, application] : applications) {
            Json::Members fields = MemberFields(application.applicant);
            // The entry is keyed by the application's id, while "_id" inside it is the applicant's
            // player id.
            fields.Add("_id", application.playerId);
            fields.Add("appliedAt", ToUtc(application.appliedAt));
            applicationList.Add(applicationId, std::move(fields));
        }
    }
    Json answer = Json::Members{
        {"id", id},
        {"name", name},
        {"icon", icon},
        {"collectionPower", CollectionPower()},
        {"state", state},
        {"numberOfMembers", members.Size()},
        {"description", description},
        {"country", country},
        {"motd", motd},
        {"createdAt", ToUtc(createdAt)},
        {"members", std::move(memberList)},
        {"applications", std::move(applicationList)},
    };
    // Left out altogether, rather than sent empty, while no member has asked for tokens.
    if (tokenRequestDate) {
        answer.Set("tokenRequestDate", ToUtc(*tokenRequestDate));
    }
    return answer;
}

} // namespace GameServer
