/*
 * Checks the guild selection that a player without a guild sees in the guild hub scene. The first
 * fixture scripts the HTTP answers: its responder builds the reply to the guild search from the
 * `listed` member, and the test then measures where the resulting cards stand within the viewport.
 * The second fixture runs against the local server, edits a stored guild's trophies and compares
 * the sprites on the cards with the border expected for that rank. Both find the cards as children
 * of one row object in the loaded scene, so the hub state has to be entered and its cards filled
 * before anything is measured.
 */
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/states/StateMachine.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/kinds/GameMode.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"
#include "support/engine/ScriptedHttp.h"
#include "support/game/GameTest.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Testing {
namespace {

// Both paths start at the scene's root object, which carries the scene's own name. The row lies
// inside the list's Viewport, and that is the rectangle the cards are measured against.
constexpr const char* LIST = "GuildHUBScreen/Root/Selection/Content/Guilds";
constexpr const char* ROW = "GuildHUBScreen/Root/Selection/Content/Guilds/Viewport/Content";

/// The guild selection of a player without a guild, against a server that lists as many guilds as the test says.
class GuildSelectionTest : public GameTest
{
protected:
    GuildSelectionTest()
    {
        // The scenes, the configuration and the login come before the responder below, so it
        // answers only what is sent once the set-up is done.
        UseEmptyScenes({"GuildHUBScreen", "Popup"});
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        // The responder reads `listed` when a request arrives, not when it is installed, so a test
        // can change the number between two visits. A request other than the guild search gets an
        // empty successful response.
        http.respond = [this](const Engine::HttpMessage& message) -> Engine::HttpResponse {
            if (!message.url.ends_with("guild.search")) {
                return {.status = 200, .body = R"({"response": {}})"};
            }
            std::vector<std::string> guilds;
            for (int index = 0; index < listed; ++index) {
                // Doubled braces are fmt's escape for a literal brace, and {0} is used twice:
                // index 0 gives the id "G0" and the name "Guild 0".
                guilds.push_back(fmt::format(
                    R"({{"id": "G{0}", "name": "Guild {0}", "icon": "GP_01", "state": 0, "numberOfMembers": 3}})",
                    index));
            }
            return {.status = 200,
                    .body = fmt::format(R"({{"response": {{"guilds": [{}], "maxPage": 1, "activeGuildsCount": {}}}}})",
                                        fmt::join(guilds, ", "), listed)};
        };
    }

    // Opens the selection and waits for its cards. A failed ASSERT_TRUE returns from this helper
    // alone, so the calling test still runs on to its own checks.
    void Enter()
    {
        States().ChangeState<GuildHUBState>();
        // ShownCards gives -1 until the row exists, which no listed count matches, so the wait
        // cannot end before the scene is there.
        ASSERT_TRUE(RunUntil([this] { return ShownCards() == listed; }));
        // The count is right as soon as the cards are active; the extra frames let the layout
        // place them before CardInsets measures.
        RunFrames(3);
    }

    // Dereferences both lookups, so the scene must be loaded and the path must exist in it.
    // ShownCards does its own null checks because it is polled before that holds.
    static SceneObject& Object(std::string_view path) { return *Global<Scenes>().Find("GuildHUBScreen")->Find(path); }

    static int ShownCards()
    {
        Scene* scene = Global<Scenes>().Find("GuildHUBScreen");
        SceneObject* row = scene ? scene->Find(ROW) : nullptr;
        if (!row) {
            return -1;
        }
        int shown = 0;
        for (const Ref<SceneObject>& card : row->Children()) {
            // Children of the row that are switched off are not counted, so the number is that of
            // visible cards and not of existing ones.
            shown += card->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    /// From the list's inner edges to the first card's and the last card's, in the list's units: negative where the
    /// cards run on past an edge.
    static std::pair<float, float> CardInsets()
    {
        const auto& view = Object(std::string(LIST) + "/Viewport").RequireComponent<RectTransform>();
        // The extremes give way to the first active card's edges. With no active card they would
        // stay and the insets would mean nothing, so at least one card has to be shown.
        float first = std::numeric_limits<float>::max();
        float last = std::numeric_limits<float>::lowest();
        for (const Ref<SceneObject>& card : Object(ROW).Children()) {
            if (!card->IsActiveSelf()) {
                continue;
            }
            const auto& rect = card->RequireComponent<RectTransform>();
            // The card's position is brought into the viewport's space, and the card's own
            // rectangle is then added around it. A card at 100 whose rectangle runs from -50 to 50
            // spans 50 to 150. This takes the card to have the same scale as the viewport.
            const float middle = view.GetTransform().InverseTransformPoint(rect.GetTransform().Position()).x;
            first = std::min(first, middle + rect.LocalRect().Min().x);
            last = std::max(last, middle + rect.LocalRect().Max().x);
        }
        // With a viewport from -400 to 400, cards from -150 to 150 give 250 on both sides, while
        // cards that run on to 600 give -200 on the right.
        return {first - view.LocalRect().Min().x, view.LocalRect().Max().x - last};
    }

    int listed = 3;
};

TEST_F(GuildSelectionTest, TheCardsStandInTheMiddleOfTheListUntilTheyAreMoreThanItHoldsAndThenOpenAtTheFirst)
{
    Enter();
    const auto [left, right] = CardInsets();
    // A left inset above 10 proves that there is room to spare; without it, equal insets could
    // also come from cards that just fill the list.
    EXPECT_GT(left, 10);
    EXPECT_NEAR(left, right, 1);

    // Going through the hub makes the second Enter a real state change. The new count is set
    // before it, because the search is answered with the value of that moment.
    States().ChangeState<HUBState>();
    RunFrames(2);
    listed = 7;
    Enter();
    const auto [longLeft, longRight] = CardInsets();
    // The row's own margin before its first card.
    EXPECT_NEAR(longLeft, 16, 1);
    // Seven cards are too wide for the list, so the last one ends more than 100 units past the
    // right edge while the first stays in view.
    EXPECT_LT(longRight, -100);
}

/// The guild selection of a player without a guild, against the real local server.
class ServedGuildSelectionTest : public ServedGameTest
{
protected:
    ServedGuildSelectionTest()
    {
        UseEmptyScenes({"GuildHUBScreen", "Popup"});
        EXPECT_TRUE(LoadConfiguration());
        Connect();
    }

    /// Whether any image of the guild's card shows the sprite.
    static bool CardShows(std::string_view guildName, const Ref<Sprite>& sprite)
    {
        // The guild's index in the search result serves as its card's index in the row, so the two
        // must be in the same order. The name must also be in the result, which the tests ensure
        // by waiting for the guilds first.
        const std::vector<Ref<GuildConfig>>& guilds = GameAccessor::GetModel<GuildModel>()->searchedGuilds;
        const auto listed =
            std::ranges::find(guilds, guildName, [](const Ref<GuildConfig>& guild) { return guild->name; });
        EXPECT_NE(listed, guilds.end()) << guildName;
        const Ref<SceneObject>& card = Object(ROW).Children().at(listed - guilds.begin());
        return std::ranges::any_of(card->GetComponentsInChildren<Image>(),
                                   [&](const Image* image) { return image->GetSprite() == sprite; });
    }

    static SceneObject& Object(std::string_view path) { return *Global<Scenes>().Find("GuildHUBScreen")->Find(path); }
};

TEST_F(ServedGuildSelectionTest, AListedGuildWearsTheBorderOfTheRankThatItsTrophiesReachThisSeason)
{
    const std::vector<GameServer::GuildSeasonRankRule>& ranks = ServerRules().guildWar.ranks;
    // The test uses the second rank, ranks[1], and compares it with the border at no trophies.
    ASSERT_GE(ranks.size(), 2U);
    // Going through Unix seconds drops the fraction of a second.
    const DateTime now = DateTime::FromUnixSeconds(Time::UtcNow().ToUnixSeconds());
    // The record is changed before the first request below, so the answers that the client gets
    // already carry the new trophies. The season id is taken from the current time, which makes
    // them trophies of the running season, and their number is exactly the rank's threshold.
    Server().EditGuilds([&](GameServer::GuildStore& guilds) {
        GameServer::GuildRecord guild = guilds.Find("IRON_TIDE").value();
        guild.season = {.seasonId = GameServer::GuildWarClock::SeasonIdAt(now), .trophies = ranks[1].points};
        guilds.Save(guild);
    });
    DispatchTessel(nullptr, New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 3));
    // The season's information has to arrive before the hub state is entered, and the `border`
    // lambda below reads its ranks without a null check.
    ASSERT_TRUE(RunUntil([] { return GameAccessor::GetModel<GuildModel>()->seasonInfo != nullptr; }));
    States().ChangeState<GuildHUBState>();
    ASSERT_TRUE(RunUntil([] { return GameAccessor::GetModel<GuildModel>()->searchedGuilds.size() >= 2; }));
    RunFrames(3);

    // Takes the expected border by way of the ranks the client received, not the server's rules,
    // so it follows the same data that the cards have.
    const auto border = [](int trophies) {
        return AssetBundlesHelper::LoadSpriteOrNone(PvpHelper::GetRankBorderPathFromRankingPoints(
            trophies, GameAccessor::GetModel<GuildModel>()->seasonInfo->ranks, GameMode::GUILD_PVP));
    };
    const Ref<Sprite> ranked = border(ranks[1].points);
    ASSERT_NE(ranked, nullptr);
    // Were both borders the same sprite, the checks below could not tell the ranks apart.
    ASSERT_NE(ranked, border(0));
    EXPECT_TRUE(CardShows("Iron Tide", ranked));
    // Gull Watch was not edited. It shows that the border follows each guild's own trophies and is
    // not put on every card.
    EXPECT_FALSE(CardShows("Gull Watch", ranked));
    EXPECT_TRUE(CardShows("Gull Watch", border(0)));
}

} // namespace
} // namespace Testing
