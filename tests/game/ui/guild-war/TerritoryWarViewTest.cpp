#include "engine/scene/Scenes.h"
#include "framework/states/StateMachine.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/GuildStates.h"
#include "support/engine/ScriptedHttp.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

constexpr const char* BACKGROUNDS = "GuildHUBScreen/Root/OwnGuild/War/Backgrounds";
constexpr std::array<const char*, 6> ALL_BACKGROUNDS = {"Enlistment", "EnlistmentWatched", "Matchmaking",
                                                        "Matched",    "Assault",           "AssaultWatched"};

/// The guild hub's war panel over a server that answers the own guild's war in `warState`, to a member who either
/// takes part (five soldiers of level 20, and an enlistment fought) or can only watch.
class TerritoryWarViewTest : public GameTest
{
protected:
    TerritoryWarViewTest()
    {
        UseEmptyScenes({"GuildHUBScreen", "Popup"});
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        http.respond = [this](const Engine::HttpMessage& message) -> Engine::HttpResponse {
            // Every date still to come on the server's clock, so that the hub keeps the state that the server answers.
            const auto date = [](int hours) {
                return Get<DateModel>().GetCurrentServerUtcDateTime().AddHours(hours).ToIsoText() + "Z";
            };
            const std::string war = fmt::format(
                R"({{"_id": "W", "state": {}, "matchmakingDate": "{}", "battleDate": "{}", "endDate": "{}"}})",
                warState, date(1), date(2), date(26));
            const std::string playerWar = takesPart ? R"({"enlistmentAttempts": 1})" : "{}";
            if (message.url.ends_with("guild/pvp")) {
                return {.status = 200,
                        .body = fmt::format(R"({{"response": {{"guildWar": {}, "playerWar": {}}}}})", war, playerWar)};
            }
            if (!message.url.ends_with("guild.hub")) {
                return {.status = 200, .body = R"({"response": {}})"};
            }
            ++hubAnswers;
            return {.status = 200,
                    .body = fmt::format(R"({{"response": {{"guild": {{"id": "G", "name": "Harbour Rats",
                        "members": {{}}, "war": {}, "warState": {}}}, "playerWar": {}}}}})",
                                        war, warState, playerWar)};
        };
    }

    /// The member's soldiers and the war's unlock, which decide with the enlistment whether he takes part.
    void SetTakesPart(bool isTakingPart)
    {
        takesPart = isTakingPart;
        PlayerProgressionModel& player = Get<PlayerProgressionModel>();
        player.playerUnlockables.clear();
        player.soldierIdToSoldierProgression.Clear();
        if (!isTakingPart) {
            return;
        }
        player.playerUnlockables.push_back(UnlockableType::GUILD_PVP);
        for (uint32_t id = 0; id < 5; ++id) {
            SoldierProgression& soldier = *player.soldierIdToSoldierProgression.Add(id, New<SoldierProgression>());
            soldier.unlocked = true;
            soldier.soldierLevel = 20;
        }
    }

    void OpenHub()
    {
        const int before = hubAnswers;
        DispatchTessel(nullptr, New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 3));
        ASSERT_TRUE(RunUntil([&] { return hubAnswers > before; }));
        RunFrames(2);
        if (!States().IsCurrentState<GuildHUBState>()) {
            States().ChangeState<GuildHUBState>();
        }
        RunFrames(3);
    }

    /// The backgrounds whose picture shows.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const char* name : ALL_BACKGROUNDS) {
            const SceneObject* picture = Global<Scenes>().FindObject(fmt::format("{}/{}/Picture", BACKGROUNDS, name));
            if (picture && picture->IsActiveInHierarchy()) {
                shown.emplace_back(name);
            }
        }
        return shown;
    }

    int warState = 0;
    bool takesPart = false;
    int hubAnswers = 0;
};

/// Each phase shows its own picture, the spyglass for a member who can only watch, and a failed war none; one
/// screen goes through them all, so that each picture also goes away with its phase.
TEST_F(TerritoryWarViewTest, ThePanelShowsTheBackgroundOfTheWarsStateAndOfTheMembersPart)
{
    struct Case
    {
        int warState;
        bool takesPart;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {0, true, {"Enlistment"}},
        {0, false, {"EnlistmentWatched"}},
        {2, true, {"Matchmaking"}},
        {3, true, {"Matched"}},
        {5, true, {"Assault"}},
        {5, false, {"AssaultWatched"}},
        {1, true, {}},
        {4, false, {}},
    };
    for (const Case& phase : cases) {
        SCOPED_TRACE(fmt::format("state {}, {}", phase.warState, phase.takesPart ? "taking part" : "watching"));
        warState = phase.warState;
        SetTakesPart(phase.takesPart);
        OpenHub();
        EXPECT_EQ(Shown(), phase.shown);
    }
}

} // namespace
} // namespace Testing
