/*
 * Checks what the server accepts as text from a posted form, at two levels. The first tests decode
 * a form body directly and read its fields as a line, a text, a name or a number within a range.
 * The served tests then send such values through the routes for usernames, guilds, mails and
 * registration, and compare what is stored before and after, since a refused value must change
 * nothing. A name is held to stricter rules than a line, because characters that hide or reorder
 * text are allowed in the one and refused in the other. Both levels share the tables of blank,
 * phone-typed and joined names, so an entry added there is tried on both.
 */
#include "server/http/Form.h"
#include "base/text/Encodings.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "server/Refusals.h"
#include "server/guilds/GuildStore.h"
#include "server/http/Responses.h"
#include "support/game/ServedGameTest.h"
#include "support/server/JoinedNames.h"
#include "support/server/NameCase.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace GameServer {
namespace {

constexpr const char* IRON_TIDE = "IRON_TIDE";
// Receives the mails that the tests send; Stored() counts this member's mails.
constexpr const char* IRON_OFFICER = "sample-IRON_TIDE-2";

/// Names that show nothing, which are no names.
constexpr Testing::NameCase BLANK_NAMES[] = {
    {"   ", "no-break spaces"},
    {"　　", "ideographic spaces"},
    {"⠀⠀⠀", "Braille blanks, symbols of no dots"},
    {"   ", "spaces of three widths"},
};

/// What a phone's keyboard types into a name.
constexpr Testing::NameCase TYPED_ON_A_PHONE[] = {
    {"❤️", "a red heart in its emoji presentation"},
    {"1️⃣", "a keycap"},
    {"👩🏽‍🚀", "an emoji with a skin tone before its joiner"},
    {"🏴󠁧󠁢󠁥󠁮󠁧󠁿", "the flag of England, made of tags"},
    {"❤︎", "a heart in its text presentation"},
    {"🏳️‍🌈", "a flag in its emoji presentation before a joiner"},
    {"\U0001FAE9", "an emoji of a later Unicode than the server's, face with bags under the eyes"},
    {"\U0001F9D1\u200D\U0001FABE", "a joiner before an emoji of a later Unicode, which that year's fonts may join"},
};

/// The name that a form keeps of the field "name".
std::string KeptName(std::string_view name)
{
    // The name is percent-encoded first, as a raw "&", "+" or "%" would be read as the form's own
    // syntax. A name that is refused throws from here.
    return Form::Decode("name=" + PercentEncoding::Encode(name)).Name("name");
}

TEST(FormTest, EveryFieldIsTextAndALineHoldsNoBreak)
{
    const Form form = Form::Decode("name=Zo%C3%AB&about=Line%0Aand%09tab&empty=");
    EXPECT_EQ(form.Line("name"), "Zoë");
    // Text() keeps the line break and the tab that make Line() refuse the same field just below.
    EXPECT_EQ(form.Text("about"), "Line\nand\ttab");
    EXPECT_THROW(form.Line("about"), RequestError);
    EXPECT_EQ(form.Line("empty"), "");
    // A bare "+" stands for a space, so a real plus sign has to arrive as "%2B".
    EXPECT_EQ(Form::Decode("subject=A+soldier%2Bgone").Line("subject"), "A soldier+gone") << "as a browser sends it";

    // Decode() itself refuses these, before any field is read. Some are not UTF-8: FF and FE never
    // occur in it, ED A0 80 encodes a surrogate, and C0 AF is an overlong form of "/". The others
    // are control characters: NUL, escape, delete and U+009B, which is C2 9B in bytes. "%FF=1"
    // shows that a field's name is checked as well as its value.
    for (const char* body : {"motd=%FF%FE", "name=a%00b", "name=%1B%5B2J", "name=%C2%9B", "name=%7F", "%FF=1",
                             "name=%ED%A0%80", "name=%C0%AF"}) {
        EXPECT_THROW(Form::Decode(body), RequestError) << body;
    }
}

TEST(FormTest, ANameHoldsNoCharacterThatTurnsTheTextAroundOrHidesInIt)
{
    // Each of these is sound UTF-8 without control characters, so it passes as a line and fails as
    // a name. Many differ by one character from an entry in the table of names taken below. A
    // virama may end a name when a joiner follows it, for instance, but not when a non-joiner
    // does. Change the rule for joiners with both tables in view.
    const Testing::NameCase refused[] = {
        {"Ada\u202AEve", "an embedding"},
        {"Ada\u202EEve", "an override"},
        {"Ada\u2066Eve", "an isolate"},
        {"Ada\u2069Eve", "the end of an isolate"},
        {"Ada\uFEFFEve", "the byte-order mark"},
        {"Ada\u200BEve", "the zero width space"},
        {"Ada\u200FEve", "the right-to-left mark"},
        {"Ada\u061CEve", "the Arabic letter mark"},
        {"Ada\u2028Eve", "a line separator"},
        {"Ada\u2029Eve", "a paragraph separator"},
        {"Ada\u3164Eve", "the Hangul filler, a letter that shows nothing"},
        {"Ada\uFE0FEve", "a variation selector"},
        {"Ada\u200CEve", "a non-joiner between letters that do not join"},
        {"Ada\u200DEve", "a joiner between letters"},
        {"\u0628\u200D\u0628", "a joiner between Arabic letters, which the non-joiner's rule does not cover"},
        {"\u0627\u200C\u0628", "a non-joiner after a letter that joins nothing after it"},
        {"\u200C\u0628", "a non-joiner with nothing before it"},
        {"\u0930\u093E\u092E\u094D\u200C", "a non-joiner after a virama with no letter after it"},
        {"\u0915\u094D\u200DA", "a joiner after a virama before a letter of another script"},
        {"\u0915\u094D\u200C \u0937", "a non-joiner after a virama before a space"},
        {"A\uFE00", "a variation selector after a letter that has no such variation"},
        {"\u2764\uFE00", "a variation selector after an emoji that has no such variation"},
        {"\U000E0100A", "an ideographic variation selector after a Latin letter"},
        {"Ada\U000E0041Eve", "a tag after a letter"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E007F", "tags that make no flag"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067", "a flag's tags without their end"},
        {"\U0001F3FD\u200D\U0001F680", "a joiner after a skin tone that colours nothing"},
        {"\u200D\U0001F426", "a joiner at the start"},
        {"\U0001F426\u200D\u200D\U0001F525", "two joiners between two emoji"},
        {"\U0001F426\u200DA", "a joiner between an emoji and a letter"},
        {"A\u200D\U0001F525", "a joiner between a letter and an emoji"},
        {"\U0001F426 \u200D\U0001F525", "a joiner after a space between two emoji"},
        {"\u09B0\u200D\u09CD", "a joiner before a virama with no letter after it"},
        {"A\u200D\u09CD\u09AF", "a joiner before a virama after a letter of another script"},
        {"\u09B0\u200C\u09CD\u09AF", "a non-joiner before a virama"},
        {"\u0D28\u0D4D\u200D\u200D", "a second joiner after a chillu's"},
        {"\u0D28\u0D4D\u200C \u0D15", "a non-joiner after a virama at the end of a word"},
    };
    for (const auto& [name, what] : refused) {
        const Form form = Form::Decode("name=" + PercentEncoding::Encode(name));
        EXPECT_EQ(form.Line("name"), name) << "a line may hold " << what;
        EXPECT_FALSE(Form::IsName(name)) << what;
        // Caught by hand rather than with EXPECT_THROW, because the status counts too: the refusal
        // must blame the request. If nothing is thrown, the line after the call records the
        // failure.
        try {
            form.Name("name");
            ADD_FAILURE() << what << " is taken in a name";
        } catch (const RequestError& error) {
            EXPECT_EQ(error.status, BAD_REQUEST) << what;
        }
    }
    // The other side of the same limits. U+202F directly follows the refused override U+202E, and
    // U+2070 comes just after the block of the isolates, so a refused range that is one character
    // too wide shows here.
    const Testing::NameCase taken[] = {
        {"Ada\u202FEve", "a narrow no-break space, which shows"},
        {"Ada\u2070Eve", "a superscript beside the isolates"},
        {"\u0915\u094D\u200D\u0937", "a joiner after a virama"},
        {"\u0915\u094D\u200C\u0937", "a non-joiner after a virama"},
        {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0645", "a non-joiner between two Persian letters that join"},
        {"\u0628\u064E\u200C\u0628", "the same past a vowel mark"},
        {"\U0001F469\u200D\U0001F680", "an emoji made of two"},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", "a family, made of four"},
        {"\U0001F469\U0001F3FD\u200D\u2695\uFE0F", "a profession with a skin tone and an emoji presentation"},
        {"\U0001F469\U0001F3FD\u200D\u2695", "the same without its emoji presentation"},
        {"\U0001F9D1\U0001F3FB\u200D\U0001F91D\u200D\U0001F9D1\U0001F3FF", "two people of two skin tones"},
        {"\U0001F469\u200D\U0001F680\U0001F415\u200D\U0001F9BA", "two emoji of two side by side"},
        {"Fox \U0001F436\u200D\U0001F680", "two emoji joined that no font joins yet, which shows them side by side"},
        {"\U0001F469\u200D\U0001F680\u200D\U0001F436", "an emoji of two joined to a third"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F\u200D\U0001F525",
         "a flag made of tags joined to an emoji"},
        {"\u0915\u094D\u200D", "a joiner after a virama at the end, for the consonant's half form"},
        {"\u0D30\u0D3E\u0D1C\u0D28\u0D4D\u200D.", "a chillu written with a joiner before a stop"},
        {"\u2269\uFE00", "a variation sequence that Unicode standardises"},
        {"\u845B\U000E0100", "an ideographic variation sequence"},
    };
    // The name must come back byte for byte: taking it includes not dropping its joiners or
    // variation selectors.
    for (const auto& [name, what] : taken) {
        EXPECT_EQ(KeptName(name), name) << what;
    }
    for (const auto& [name, what] : TYPED_ON_A_PHONE) {
        EXPECT_EQ(KeptName(name), name) << what;
    }
    for (const auto& [name, what] : Testing::JOINED_NAMES) {
        EXPECT_EQ(KeptName(name), name) << what;
    }
}

TEST(FormTest, ANameIsKeptWithoutTheBlanksAroundItAndOneOfBlanksAloneIsEmpty)
{
    // Trimming covers Unicode's blanks and not just the ASCII space, also where several kinds
    // stand in a row.
    const Testing::NameCase around[] = {
        {"Iron Tide\u00A0", "a no-break space after it"},
        {"\u00A0Iron Tide", "a no-break space before it"},
        {"Iron Tide\u3000", "an ideographic space after it"},
        {"Iron Tide\u2800", "a Braille blank after it"},
        {"\u2002 Iron Tide\u205F\u2800", "blanks of several kinds on both sides"},
    };
    for (const auto& [name, what] : around) {
        EXPECT_EQ(KeptName(name), "Iron Tide") << what;
    }
    EXPECT_EQ(KeptName("Iron  Tide"), "Iron  Tide") << "the spaces inside a name are kept as they were typed";
    // A name of blanks is trimmed to nothing and returned as empty, without an exception. The
    // routes can then refuse it by their own rule, with INVALID_CHOICE instead of FAILED.
    for (const auto& [name, what] : BLANK_NAMES) {
        EXPECT_EQ(KeptName(name), "") << what;
    }
}

TEST(FormTest, ANumberOutsideItsRangeIsRefusedBeforeUse)
{
    const Form form = Form::Decode("page=2147483647&quantity=100&big=2147483648&negative=-1");
    // Both ends of a range belong to it: 2147483647 passes as the largest int, and 100 passes with
    // an upper limit of 100 but not with 99.
    EXPECT_EQ(form.Get<int>("page", 0, std::numeric_limits<int>::max()), 2147483647);
    EXPECT_EQ(form.Get<int>("quantity", 1, 100), 100);
    EXPECT_THROW(form.Get<int>("quantity", 1, 99), RequestError);
    // 2147483648 is one more than an int holds and is refused rather than wrapped around; the same
    // field read as int64_t below is fine. Likewise -1 does not turn into a large unsigned number.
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
        // Puts the player into an existing guild as its leader by editing the record directly. The
        // guild is a local copy here, so the changes count once Save() has stored it.
        Server().EditGuilds([&](GuildStore& guilds) {
            GuildRecord guild = guilds.Find(IRON_TIDE).value();
            guild.members.Set(Me(), {.username = "Me", .createdAt = DateTime(2020, 1, 1), .rank = GuildRank::LEADER});
            guild.members.At("sample-IRON_TIDE-1").rank = GuildRank::OFFICER;
            guilds.Save(guild);
        });
    }

    const std::string& Me() { return Get<Halberd::PlayerProgressionModel>().id; }

    // Gathers what the hostile requests could change into one value, so that a single comparison
    // covers the player, the guild and the number of mails. The guild has to exist, as the result
    // of Find() is used without a check.
    Json Stored()
    {
        Json stored = Json::Members{{"player", Saved().ToJson()}};
        Server().EditGuilds([&](GuildStore& guilds) {
            stored.Set("guild", guilds.Find(IRON_TIDE)->ToJson());
            stored.Set("mails", static_cast<int64_t>(guilds.MailsTo(IRON_OFFICER).size()));
        });
        return stored;
    }

    // An edit that is valid except for the one field replaced, so a refusal can be put down to
    // that field.
    static Json::Members Edit(const char* field, std::string value)
    {
        Json::Members edit{
            {"description", "Fresh blood"}, {"icon", "GP_03"}, {"state", 0}, {"motd", ""}, {"country", "FR"}};
        edit.Set(field, std::move(value));
        return edit;
    }

    // Built like Edit(): a complete mail to one recipient, with a single field replaced.
    static Json::Members Mail(const char* field, std::string value)
    {
        Json::Members mail{{"recipients[0]", IRON_OFFICER}, {"title", "T"}, {"subtitle", "S"}, {"body", "B"}};
        mail.Set(field, std::move(value));
        return mail;
    }
};

TEST_F(HostileTextTest, TextThatIsNotUtf8OrHoldsControlCharactersIsRefusedAndNothingIsStored)
{
    // Each case spoils one field. "\xE6\x97" is a character of three bytes cut off after two. The
    // strings with a NUL are given their length, as they would otherwise end at it. A line break
    // is refused in a country, though a description may hold one.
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
    // Compared as a whole after the last case, so a request that fails but still stores part of
    // its data is noticed.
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
    // Exactly one mail: neither of the two refused ones has reached the inbox.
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

    // The request for a guild that is in order apart from the name under test.
    static Json::Members Founding(const std::string& name)
    {
        return {{"name", name},   {"description", "Fresh blood"}, {"icon", "GP_03"}, {"state", 0}, {"motd", ""},
                {"country", "FR"}};
    }
};

// A player's or a guild's name that holds a character that would turn the text around it or hide in it, as others are
// shown it, is refused as one that holds a control character is, and the name check calls it taken.
TEST_F(ShownNameTest, ANameThatTurnsTheTextAroundOrHidesInItIsRefusedAsAControlCharacterIs)
{
    // Seven of these are marks that a line may hold but a name may not. The bell, \x07, is a
    // control character and is refused earlier, when the form is decoded.
    const char* const marks[] = {"\u202E", "\u2067", "\uFEFF", "\x07", "\u200B", "\u200F", "\u061C", "\u2028"};
    const Json before = Saved().ToJson();
    for (const char* mark : marks) {
        const std::string name = fmt::format("Ada{}Eve", mark);
        EXPECT_EQ(Perform(RouteHelper::PLAYER_USERNAME, {{"username", name}, {"provideName", false}}), FAILED) << name;
        EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, Founding(name)), FAILED) << name;
    }
    EXPECT_EQ(Saved().ToJson(), before);
    for (const char* mark : marks) {
        const std::string name = fmt::format("Ada{}Eve", mark);
        auto checked = New<Halberd::NetworkCheckGuildNameResponseModel>();
        // Two outcomes pass. With a mark such as U+202E the request succeeds and reports the name
        // as not unique; with \x07 the request itself may fail, and no other mark may cause that.
        const int code = Perform(RouteHelper::GUILD_CHECK_NAME, {{"name", name}}, checked);
        // A control character is no text at all, in any field.
        EXPECT_TRUE(code == NO_CODE ? !checked->unique : mark[0] == '\x07') << name;
    }
    console.Take("resulted in");

    // The same two words with a plain space are accepted by both routes, so it was the mark that
    // had them refused.
    EXPECT_EQ(Perform(RouteHelper::PLAYER_USERNAME, {{"username", "Ada Eve"}, {"provideName", false}}), NO_CODE);
    EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, Founding("Ada Eve")), NO_CODE);
}

TEST_F(ShownNameTest, ANameThatShowsNothingIsNoName)
{
    const Json before = Saved().ToJson();
    // Unlike a name with a hidden mark, a blank one is readable text that a rule of the game turns
    // down, so the code differs from FAILED.
    constexpr int REFUSED = static_cast<int>(RuleCode::INVALID_CHOICE);
    for (const auto& [name, what] : BLANK_NAMES) {
        EXPECT_EQ(Perform(RouteHelper::PLAYER_USERNAME, {{"username", name}, {"provideName", false}}), REFUSED) << what;
        EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, Founding(name)), REFUSED) << what;
    }
    EXPECT_EQ(Saved().ToJson(), before);
    for (const auto& [name, what] : BLANK_NAMES) {
        auto checked = New<Halberd::NetworkCheckGuildNameResponseModel>();
        EXPECT_EQ(Perform(RouteHelper::GUILD_CHECK_NAME, {{"name", name}}, checked), NO_CODE) << what;
        // The request is answered without an error, and the blank name is reported as one that
        // cannot be had.
        EXPECT_FALSE(checked->unique) << what;
    }
}

TEST_F(ShownNameTest, WhatAPhoneKeyboardTypesIsTakenForAPlayersNameAndAGuilds)
{
    for (const auto& [name, what] : TYPED_ON_A_PHONE) {
        EXPECT_EQ(Perform(RouteHelper::PLAYER_USERNAME, {{"username", name}, {"provideName", false}}), NO_CODE) << what;
        // The saved name is compared with what was typed, so a variation selector or tag lost on
        // the way would show.
        EXPECT_EQ(Saved().username, name) << what;
    }
    // Puts the heart with its variation selector and the flag made of tags into one longer name,
    // with plain letters between them.
    const std::string guild = fmt::format("{} Tide {}", TYPED_ON_A_PHONE[0].name, TYPED_ON_A_PHONE[3].name);
    auto checked = New<Halberd::NetworkCheckGuildNameResponseModel>();
    EXPECT_EQ(Perform(RouteHelper::GUILD_CHECK_NAME, {{"name", guild}}, checked), NO_CODE);
    EXPECT_TRUE(checked->unique);
    EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, Founding(guild)), NO_CODE);
    const std::string me = Saved().id;
    // Looks the guild up by its member rather than by its name, so the stored name is checked
    // independently of how names are compared.
    Server().EditGuilds([&](GuildStore& guilds) { EXPECT_EQ(guilds.FindOfMember(me).value().name, guild); });
}

TEST_F(ShownNameTest, ANameWithTheJoinersThatItsScriptOrItsEmojiNeedsIsTakenForAPlayersNameAndAGuilds)
{
    const std::string me = Saved().id;
    // Each round founds a guild and pays for it from the gold given at the start, so a longer list
    // of names needs enough gold for all its foundings.
    for (const auto& [name, what] : Testing::JOINED_NAMES) {
        EXPECT_EQ(Perform(RouteHelper::PLAYER_USERNAME, {{"username", name}, {"provideName", false}}), NO_CODE) << what;
        EXPECT_EQ(Saved().username, name) << what;

        auto checked = New<Halberd::NetworkCheckGuildNameResponseModel>();
        EXPECT_EQ(Perform(RouteHelper::GUILD_CHECK_NAME, {{"name", name}}, checked), NO_CODE) << what;
        EXPECT_TRUE(checked->unique) << what;
        EXPECT_EQ(Perform(RouteHelper::GUILD_CREATE, Founding(name)), NO_CODE) << what;
        Server().EditGuilds([&](GuildStore& guilds) { EXPECT_EQ(guilds.FindOfMember(me).value().name, name) << what; });
        // Leaving ends the round without a guild, so that the next name can be founded by the same
        // player.
        EXPECT_EQ(Perform(RouteHelper::GUILD_LEAVE), NO_CODE) << what;
    }
}

} // namespace
} // namespace GameServer
