#include "server/routes/SupportRoutes.h"

#include "engine/render/textures/Bitmap.h"
#include "game/data/localization/CultureHelper.h"
#include "game/net/router/NetworkErrors.h"
#include "server/Refusals.h"
#include "server/ServiceTexts.h"
#include "server/http/Responses.h"
#include "support/Throws.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

namespace GameServer {
namespace {

/// The player's page is written in the language the game names, and that name is markup, never words on the page.
TEST(SupportRoutes, ThePlayersPageCarriesTheirLanguageAndShowsNoCodeOfIt)
{
    const ServiceTexts texts;
    SupportRoutes support("game-1", texts);
    const HttpResponse page = support.Serve(
        {.url = std::string(SupportRoutes::PREFIX) + "?supdeskuid=game-1&language=fr-FR&igpid=p1&kelvaid=k1"});
    EXPECT_NE(page.body.find("<html lang=\"fr-FR\">"), std::string::npos);
    EXPECT_NE(page.body.find("we will answer you in the game.</p>"), std::string::npos);
    EXPECT_EQ(page.body.find("(fr-FR)"), std::string::npos);

    const HttpResponse help = support.Serve({.url = std::string(SupportRoutes::PREFIX) + "help"});
    EXPECT_NE(help.body.find("<html lang=\"en\">"), std::string::npos);
}

/// The bar that the game lays over a support page asks for its back and close buttons' pictures.
TEST(SupportRoutes, ItServesTheButtonsOfTheGamesBarAndNoOtherPicture)
{
    const ServiceTexts texts;
    SupportRoutes support("game-1", texts);
    const std::string buttons = std::string(SupportRoutes::PREFIX) + "static/0068/btn/";
    std::string pictures[2];
    for (int index = 0; const char* name : {"back.png", "cross.png"}) {
        const HttpResponse answer = support.Serve({.url = buttons + name});
        EXPECT_EQ(answer.status, Halberd::HttpCodes::OK) << name;
        const Bitmap picture = Bitmap::FromPng(answer.body);
        EXPECT_EQ(picture.Size(), (Vector2Int{62, 62})) << name;
        EXPECT_EQ(picture.At(0, 0).a, 0) << name << ": its corners are rounded off";
        EXPECT_EQ(picture.At(31, 31).a, 255) << name;
        pictures[index++] = answer.body;
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_THROW(support.Serve({.url = buttons + "../help"}), RequestError);
    EXPECT_THROW(support.Serve({.url = buttons + "logo.png"}), RequestError);
}

/// Players file tickets through the server's socket, as their pages post the form.
class SupportServedTest : public Testing::ServedGameTest
{
protected:
    /// The answer to a ticket of the player.
    httplib::Result File(const std::string& playerId, const std::string& message = "A soldier went missing",
                         const std::string& language = "en-US")
    {
        const std::string form = EncodeForm({{"igpid", playerId},
                                             {"kelvaid", "k-" + playerId},
                                             {"language", language},
                                             {"subject", "Missing"},
                                             {"message", message}});
        return _client.Post(std::string(SupportRoutes::PREFIX) + "tickets", form, "application/x-www-form-urlencoded");
    }

    /// Whether the ticket was taken, and its page says so.
    bool IsFiled(const std::string& playerId)
    {
        const httplib::Result answer = File(playerId);
        return answer && answer->status == HttpCodes::OK && answer->body.find("has been created") != std::string::npos;
    }

    httplib::Result PlayerPage(const std::string& language)
    {
        return _client.Get(std::string(SupportRoutes::PREFIX) + "?supdeskuid=" + Server().Support().SupportId() +
                           "&country=FR&language=" + language + "&igpid=p1&kelvaid=k1");
    }

    int KeptOf(const std::string& playerId) const
    {
        const std::vector<SupportRoutes::Ticket> tickets = Server().Support().Tickets();
        return static_cast<int>(std::ranges::count(tickets, playerId, &SupportRoutes::Ticket::playerId));
    }

private:
    httplib::Client _client{Server().Url().substr(0, Server().Url().size() - 1)};
};

/// The page, its form and the page that answers a ticket speak the player's language, whatever it is.
TEST_F(SupportServedTest, EveryPageSpeaksThePlayersLanguage)
{
    const std::string_view ENGLISH[] = {"Contact support", "Tell us what went wrong", "Subject",
                                        "Your message",    "value=\"Send\"",          ">Close<",
                                        "Ticket created",  "has been created",        ">Back<"};
    for (const Halberd::CultureInfoEx& culture : Halberd::CultureHelper::AllCultures) {
        const std::string language(culture.name);
        const httplib::Result page = PlayerPage(language);
        const httplib::Result filed = File("p-" + language, "A soldier went missing", language);
        ASSERT_TRUE(page && filed) << language;
        EXPECT_THAT(page->body, testing::HasSubstr("<html lang=\"" + language + "\">"));
        const std::string both = page->body + filed->body;
        for (const std::string_view english : ENGLISH) {
            const bool isEnglish = culture.name == Halberd::CultureHelper::DEFAULT.name;
            EXPECT_EQ(both.find(english) != std::string::npos, isEnglish) << language << ": " << english;
        }
    }
}

/// A language that the game does not offer gets the English pages, and is neither kept with the ticket nor written
/// back.
TEST_F(SupportServedTest, ALanguageThatTheGameDoesNotOfferIsAnsweredInEnglishAndNotKept)
{
    const std::string unknown = "xx-" + std::string(2000, 'Q');
    const httplib::Result page = PlayerPage(unknown);
    const httplib::Result filed = File("p1", "A soldier went missing", unknown);
    ASSERT_TRUE(page && filed);
    for (const httplib::Result* answer : {&page, &filed}) {
        EXPECT_THAT((*answer)->body, testing::HasSubstr("<html lang=\"en\">"));
        EXPECT_EQ((*answer)->body.find("QQQQ"), std::string::npos);
    }
    EXPECT_THAT(filed->body, testing::HasSubstr("has been created"));
    const std::vector<SupportRoutes::Ticket> tickets = Server().Support().Tickets();
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets.front().language, "");
}

/// Past a player's bound the page says why and takes nothing; what was taken stays, and others are still served.
TEST_F(SupportServedTest, APlayersTicketsAreBoundedAndThoseTakenAreKept)
{
    for (int number = 1; number <= SupportRoutes::MOST_TICKETS_OF_ONE; ++number) {
        const httplib::Result answer = File("p1");
        ASSERT_TRUE(answer);
        ASSERT_THAT(answer->body, testing::HasSubstr(fmt::format("Your ticket {} has been created", number)));
    }
    const httplib::Result refused = File("p1");
    ASSERT_TRUE(refused);
    EXPECT_THAT(refused->body, testing::HasSubstr("You have sent us 20 tickets that we have not answered yet"));
    EXPECT_THAT(refused->body, testing::HasSubstr("<form action=\"tickets\""));

    const httplib::Result tooLong = File("p2", std::string(SupportRoutes::MOST_TICKET_BYTES, 'x'));
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->status, PAYLOAD_TOO_LARGE);

    EXPECT_TRUE(IsFiled("p2"));
    EXPECT_EQ(KeptOf("p1"), SupportRoutes::MOST_TICKETS_OF_ONE);
    EXPECT_EQ(KeptOf("p2"), 1);
    Connect();
}

/// However many tickets a flood files under however many players, a newcomer's is taken, those of players who sent
/// a few stay, and the flood's players give way to each other, the one that has the most first.
TEST_F(SupportServedTest, WhenAllAreKeptTheOldestOfThePlayerWithTheMostGoesForANewcomer)
{
    ASSERT_TRUE(IsFiled("early"));
    ASSERT_TRUE(IsFiled("early"));
    constexpr int FLOODERS = 30;
    for (int flooder = 0; flooder < FLOODERS; ++flooder) {
        for (int ticket = 0; ticket <= SupportRoutes::MOST_TICKETS_OF_ONE; ++ticket) {
            File(fmt::format("flooder-{}", flooder));
        }
    }
    ASSERT_EQ(std::ssize(Server().Support().Tickets()), SupportRoutes::MOST_TICKETS);
    for (int ticket = 0; ticket < 3; ++ticket) {
        EXPECT_TRUE(IsFiled("late")) << ticket;
    }
    const httplib::Result refused = File("flooder-0");
    ASSERT_TRUE(refused);
    EXPECT_THAT(refused->body, testing::HasSubstr("holds as many tickets as it can answer"));

    const std::vector<SupportRoutes::Ticket> tickets = Server().Support().Tickets();
    EXPECT_EQ(std::ssize(tickets), SupportRoutes::MOST_TICKETS);
    EXPECT_EQ(KeptOf("early"), 2);
    EXPECT_EQ(KeptOf("late"), 3);
    std::vector<int> ofFlooders;
    for (int flooder = 0; flooder < FLOODERS; ++flooder) {
        ofFlooders.push_back(KeptOf(fmt::format("flooder-{}", flooder)));
    }
    EXPECT_LE(std::ranges::max(ofFlooders) - std::ranges::min(ofFlooders), 1);
    Connect();
}

} // namespace
} // namespace GameServer
