/*
 * Calls the actions of the guild test view directly and checks which requests leave the client,
 * using a scripted HTTP layer that records them. The fixture's guild is the same object that the
 * guild model holds, so members and applications added by a test are seen by the view at its next
 * action. Enter must come first, as it opens the state, waits for the screen and clears the
 * record; TakeSent then returns what was sent since, in short text form. The last test is about
 * the screen's visibility alone.
 */
#include "engine/scene/Scenes.h"
#include "framework/states/StateMachine.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/ui/guild/GuildTestView.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// TakeSent cuts the address after this part, so that the activity's name is left.
constexpr std::string_view ACTIVITY = "player/activity/";

/// The test screen of a player in a guild, against a server that accepts every request and refuses every donation.
class GuildTestScreenTest : public GameTest
{
protected:
    GuildTestScreenTest()
    {
        UseEmptyScenes({"GuildTestScreen"});
        EXPECT_TRUE(LoadConfiguration());
        LogIn();
        http.respond = [](const Engine::HttpMessage& message) -> Engine::HttpResponse {
            // A refused donation is still an HTTP success; the refusal stands in the body's result
            // field.
            const bool isDonation = message.url.ends_with("guild.donate");
            return {.status = 200,
                    .body =
                        isDonation ? R"({"response": {"result": false, "requestValue": 3}})" : R"({"response": {}})"};
        };
        // The same id is given to the first member in the tests, which is how the view can tell
        // the player from the others.
        Get<PlayerProgressionModel>().id = "me";
        guild->id = "g1";
        Get<GuildModel>().ownGuild = guild;
    }

    /// A member, in the order of the sorted list, with a request of `requestValue` tokens out of `requestLimit`.
    void AddMember(std::string id, int requestValue, int requestLimit)
    {
        const auto member = New<GuildMemberConfig>();
        // The id is moved from here, so the lines below read it from the member and not from the
        // parameter.
        member->id = std::move(id);
        member->requestValue = requestValue;
        member->requestLimit = requestLimit;
        // One object goes into both the map and the sorted list, so a change to it shows in both.
        guild->members.Set(member->id, member);
        guild->sortedMembers.push_back(member);
    }

    GuildTestView& Enter()
    {
        States().ChangeState<GuildTestState>();
        EXPECT_TRUE(RunUntil([] { return Root() && Root()->IsActiveInHierarchy(); }));
        // Drops what entering the state has sent, so the first TakeSent reports the view's actions
        // alone.
        http.sent.clear();
        // The view sits on the parent of the Root object, not on Root itself, whose activity is
        // what the tests watch.
        return Root()->Parent()->RequireComponent<GuildTestView>();
    }

    static SceneObject* Root()
    {
        // Null until the scene is loaded, which lets RunUntil poll this from the first frame.
        Scene* scene = Global<Scenes>().Find("GuildTestScreen");
        return scene ? scene->Find("GuildTestScreen/Root") : nullptr;
    }

    /// Each request sent since the last call, as "activity form", the form without its time stamp.
    std::vector<std::string> TakeSent()
    {
        // Gives requests a few frames to go out before the record is read.
        RunFrames(3);
        std::vector<std::string> sent;
        // The exchange leaves an empty record behind, so a request is reported once. An address
        // ending in "player/activity/guild.kick" with the field playerId=m1 becomes "guild.kick
        // playerId=m1".
        for (const Engine::HttpMessage& message : std::exchange(http.sent, {})) {
            std::string line(message.url.substr(message.url.find(ACTIVITY) + ACTIVITY.size()));
            for (const auto& [key, value] : message.form) {
                if (key != "timestamp") {
                    line += fmt::format(" {}={}", key, value);
                }
            }
            sent.push_back(line);
        }
        return sent;
    }

    // Initialised before the constructor's body runs, which already sets its id.
    const Ref<GuildConfig> guild = New<GuildConfig>();
};

TEST_F(GuildTestScreenTest, ADonationGoesToTheFirstOtherMemberWithAnOpenRequestAndOnlyToThem)
{
    // "me" has room for 10 but is the player, "full" stands at 10 of 10 and "none" at 0 of 0.
    // "open" at 3 of 10 is the first that can take a token, and "later" could as well but comes
    // after it.
    AddMember("me", 0, 10);
    AddMember("full", 10, 10);
    AddMember("none", 0, 0);
    AddMember("open", 3, 10);
    AddMember("later", 0, 5);
    GuildTestView& view = Enter();

    view.Donate();
    EXPECT_THAT(TakeSent(), ElementsAre("guild.donate playerId=open"));

    // Only the sorted list is replaced. "open" and "later" are still in the map, so an empty
    // result shows that the list decides.
    guild->sortedMembers = {guild->members.At("me"), guild->members.At("full"), guild->members.At("none")};
    view.Donate();
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(GuildTestScreenTest, ApplicationsAreAnsweredOnlyWhenThereIsOne)
{
    AddMember("me", 0, 0);
    GuildTestView& view = Enter();
    view.AcceptApply();
    view.RefuseApply();
    EXPECT_THAT(TakeSent(), IsEmpty());

    // The applications are left at their defaults, so the id that is sent comes from the map's
    // key. Of the two, only the first is answered.
    guild->applications.Set("a1", New<GuildApplicationConfig>());
    guild->applications.Set("a2", New<GuildApplicationConfig>());
    view.AcceptApply();
    EXPECT_THAT(TakeSent(), ElementsAre("application.accept applicationId=a1"));
}

TEST_F(GuildTestScreenTest, MemberActionsTakeTheSecondMemberAndNeedOne)
{
    AddMember("me", 0, 0);
    GuildTestView& view = Enter();
    view.Kick();
    EXPECT_THAT(TakeSent(), IsEmpty());

    // Added after the screen was opened: the view looks at the guild when the action is called.
    // "me" is at index 0, so m1 is the second member and m2 is left alone.
    AddMember("m1", 0, 0);
    AddMember("m2", 0, 0);
    view.Kick();
    EXPECT_THAT(TakeSent(), ElementsAre("guild.kick playerId=m1"));
}

TEST_F(GuildTestScreenTest, TheScreenShowsOnlyInItsOwnStateThoughItsSceneStaysLoaded)
{
    States().ChangeState<HUBState>();
    // Loads the scene without entering its state, so the scene is present while the hub is the
    // current state.
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"GuildTestScreen"}});
    // The lookup finds Root even while it is inactive, so its presence and its visibility are
    // checked separately.
    ASSERT_TRUE(RunUntil([] { return Root() != nullptr; }));
    RunFrames(3);
    EXPECT_FALSE(Root()->IsActiveInHierarchy());

    States().ChangeState<GuildTestState>();
    EXPECT_TRUE(RunUntil([] { return Root()->IsActiveInHierarchy(); }));
}

} // namespace
} // namespace Testing
