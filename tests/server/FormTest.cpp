#include "server/http/Form.h"
#include "base/text/Encodings.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "server/Refusals.h"
#include "server/guilds/GuildStore.h"
#include "server/http/Responses.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace GameServer {
namespace {

constexpr const char* IRON_TIDE = "IRON_TIDE";
constexpr const char* IRON_OFFICER = "sample-IRON_TIDE-2";

TEST(FormTest, EveryFieldIsTextAndALineHoldsNoBreak)
{
    const Form form = Form::Decode("name=Zo%C3%AB&about=Line%0Aand%09tab&empty=");
    EXPECT_EQ(form.Line("name"), "Zoë");
    EXPECT_EQ(form.Text("about"), "Line\nand\ttab");
    EXPECT_THROW(form.Line("about"), RequestError);
    EXPECT_EQ(form.Line("empty"), "");
    EXPECT_EQ(Form::Decode("subject=A+soldier%2Bgone").Line("subject"), "A soldier+gone") << "as a browser sends it";

    for (const char* body : {"motd=%FF%FE", "name=a%00b", "name=%1B%5B2J", "name=%C2%9B", "name=%7F", "%FF=1",
                             "name=%ED%A0%80", "name=%C0%AF"}) {
        EXPECT_THROW(Form::Decode(body), RequestError) << body;
    }
}

TEST(FormTest, ANameHoldsNoMarkThatTurnsTheTextAroundIt)
{
    // The embeddings, overrides and isolates of either end, and the byte-order mark.
    for (const char* mark : {"%E2%80%AA", "%E2%80%AE", "%E2%81%A6", "%E2%81%A9", "%EF%BB%BF"}) {
        const Form form = Form::Decode(fmt::format("name=Ada{}Eve", mark));
        EXPECT_EQ(form.Line("name").size(), 9u) << "a line may hold it: " << mark;
        try {
            form.Name("name");
            ADD_FAILURE() << mark << " is taken in a name";
        } catch (const RequestError& error) {
            EXPECT_EQ(error.status, BAD_REQUEST) << mark;
        }
    }
    // Those beside them show themselves, and an emoji keeps its joiners.
    for (const char* name : {"Ada%E2%80%AFEve", "Ada%E2%81%B0Eve", "%F0%9F%91%A9%E2%80%8D%F0%9F%9A%80"}) {
        EXPECT_EQ(Form::Decode(fmt::format("name={}", name)).Name("name"), PercentEncoding::Decode(name));
    }
}

TEST(FormTest, ANumberOutsideItsRangeIsRefusedBeforeUse)
{
    const Form form = Form::Decode("page=2147483647&quantity=100&big=2147483648&negative=-1");
    EXPECT_EQ(form.Get<int>("page", 0, std::numeric_limits<int>::max()), 2147483647);
    EXPECT_EQ(form.Get<int>("quantity", 1, 100), 100);
    EXPECT_THROW(form.Get<int>("quantity", 1, 99), RequestError);
    EXPECT_THROW(form.Get<int>("big"), RequestError);
    EXPECT_THROW(form.Get<uint32_t>("negative"), RequestError);
    EXPECT_EQ(form.Get<int64_t>("big"), 2147483648);
}

/// The routes that store what a player writes, each sent what is not text or holds what its field does not allow.
class HostileTextTest : public Testing::ServedGameTest
{
protected:
    HostileTextTest()
    {
        Arrange([](Player& player) { player.Give(ItemIdHelper::GOLD, 10'000); });
        Server().EditGuilds([&](GuildStore& guilds) {
            GuildRecord guild = guilds.Find(IRON_TIDE).value();
            guild.members.Set(Me(), {.username = "Me", .createdAt = DateTime(2020, 1, 1), .rank = GuildRank::LEADER});
            guild.members.At("sample-IRON_TIDE-1").rank = GuildRank::OFFICER;
            guilds.Save(guild);
        });
    }

    const std::string& Me() { return Get<Halberd::PlayerProgressionModel>().id; }

    Json Stored()
    {
        Json stored = Json::Members{{"player", Saved().ToJson()}};
        Server().EditGuilds([&](GuildStore& guilds) {
            stored.Set("guild", guilds.Find(IRON_TIDE)->ToJson());
            stored.Set("mails", static_cast<int64_t>(guilds.MailsTo(IRON_OFFICER).size()));
        });
        return stored;
    }

    static Json::Members Edit(const char* field, std::string value)
    {
        Json::Members edit{
            {"description", "Fresh blood"}, {"icon", "GP_03"}, {"state", 0}, {"motd", ""}, {"country", "FR"}};
        edit.Set(field, std::move(value));
        return edit;
    }

    static Json::Members Mail(const char* field, std::string value)
    {
        Json::Members mail{{"recipients[0]", IRON_OFFICER}, {"title", "T"}, {"subtitle", "S"}, {"body", "B"}};
        mail.Set(field, std::move(value));
        return mail;
    }
};

TEST_F(HostileTextTest, TextThatIsNotUtf8OrHoldsControlCharactersIsRefusedAndNothingIsStored)
{
    const struct
    {
        const char* route;
        Json::Members parameters;
    } cases[] = {
        {RouteHelper::GUILD_EDIT, Edit("motd", "\xFF\xFE")},
        {RouteHelper::GUILD_EDIT, Edit("description", "Fresh \xE6\x97")},
        {RouteHelper::GUILD_EDIT, Edit("icon", "GP\x1B[2J")},
        {RouteHelper::GUILD_EDIT, Edit("country", std::string("F\0R", 3))},
        {RouteHelper::GUILD_EDIT, Edit("country", "F\nR")},
        {RouteHelper::MERIDIAN_REGISTER, {{"token", "\xFF\xFE"}, {"kelvaId", "k"}, {"lang", "en"}}},
        {RouteHelper::MERIDIAN_REGISTER, {{"token", "a\r\nb"}, {"kelvaId", "k"}, {"lang", "en"}}},
        {RouteHelper::GUILD_INBOX, Mail("body", "\xFF")},
        {RouteHelper::GUILD_INBOX, Mail("title", "Orders\x07")},
        {RouteHelper::PLAYER_USERNAME, {{"username", std::string("Ada\0", 4)}, {"provideName", false}}},
        {RouteHelper::PLAYER_USERNAME, {{"username", "\x1B[31mAda"}, {"provideName", false}}},
        {RouteHelper::PLAYER_USERNAME, {{"username", "Ada\xC2\x9B"}, {"provideName", false}}},
        {RouteHelper::PLAYER_USERNAME, {{"username", "Ada\tLovelace"}, {"provideName", false}}},
    };
    const Json before = Stored();
    for (const auto& test : cases) {
        EXPECT_EQ(Perform(test.route, test.parameters), FAILED) << test.route << " " << Json(test.parameters).ToText();
    }
    console.Take("resulted in");
    EXPECT_EQ(Stored(), before);

    // What the fields do allow still goes through, and every login reads it back.
    EXPECT_EQ(Perform(RouteHelper::GUILD_EDIT, Edit("description", "Line one\nLine two\tend")), NO_CODE);
    EXPECT_EQ(Perform(RouteHelper::GUILD_INBOX, Mail("body", "Muster at dawn.\nBring \xE2\x98\x95.")), NO_CODE);
    EXPECT_EQ(Perform(RouteHelper::PLAYER_USERNAME, {{"username", "Zoë"}, {"provideName", false}}), NO_CODE);
    Connect();
    EXPECT_EQ(Stored().At("guild").At("description"), "Line one\nLine two\tend");
    EXPECT_EQ(Stored().At("mails"), 1);
    EXPECT_EQ(Saved().username, "Zoë");
}

/// A new player, with the gold that founding a guild takes.
class ShownNameTest : public Testing::ServedGameTest
{
protected:
    ShownNameTest()
    {
        Arrange([](Player& player) { player.Give(ItemIdHelper::GOLD, 10'000); });
    }

    static Json::Members Founding(const std::string& name)
    {
        return {{"name", name},   {"description", "Fresh blood"}, {"icon", "GP_03"}, {"state", 0}, {"motd", ""},
                {"country", "FR"}};
    }
};

// A player's or a guild's name that holds a mark that would turn the text around it, as others are shown it, is
// refused as one that holds a control character is.
TEST_F(ShownNameTest, ANameThatWouldTurnTheTextAroundItIsRefusedAsAControlCharacterIs)
{
    const Json before = Saved().ToJson();
    for (const char* mark : {"\u202E", "\u2067", "\uFEFF", "\x07"}) {
        const std::string name = fmt::format("Ada{}Eve", mark);
        EXPECT_EQ(Perform(RouteHelper::PLAYER_USERNAME, {{"username", name}, {"provideName", false}}), FAILED) << name;
        EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, Founding(name)), FAILED) << name;
    }
    console.Take("resulted in");
    EXPECT_EQ(Saved().ToJson(), before);

    EXPECT_EQ(Perform(RouteHelper::PLAYER_USERNAME, {{"username", "Ada Eve"}, {"provideName", false}}), NO_CODE);
    EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, Founding("Ada Eve")), NO_CODE);
}

} // namespace
} // namespace GameServer
