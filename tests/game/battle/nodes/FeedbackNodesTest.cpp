/*
 * Checks the nodes that show feedback over agents and the one that plays a quick sound. Each
 * soldier gets a feedback module whose signals are written as text lines into one shared list, so
 * a test can check who showed what and in which order. A silent agent adds no line, which is how
 * the tests tell success with a display from success without one. Sounds are caught by a probe
 * service instead.
 */
#include "ai/runtime/world/Job.h"
#include "framework/game/Game.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/localization/LocalizationModel.h"
#include "support/game/SoundProbe.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using testing::ElementsAre;
using testing::Pair;

/// Soldiers with feedback modules whose signals the test writes down.
class FeedbackNodesTest : public CombatNodeTest
{
protected:
    FeedbackNodesTest()
    {
        ProtoBehaviourNodeLibrary().Load();
        // The model has to exist before Find can return it to take the text.
        Vantor::Game::Instance().models.CreateModel<LocalizationModel>();
        LocalizationModel::Find()->AddContent({{"FEEDBACK_RALLY", "Rally!"}});
        for (const Ref<Agent>& soldier : {me, mate, enemy}) {
            Listen(*soldier);
        }
    }

    // Gives the agent a module of its own and turns each of its three signals into a line that
    // starts with the agent's name. Every lambda keeps its own copy of that name.
    void Listen(Agent& agent)
    {
        const auto feedback = New<FeedbackModule>(nullptr, nullptr, nullptr);
        agent.AddModule(feedback);
        const std::string name = agent.Name();
        feedback->tacticChanged.Bind(
            {feedback.Get(), [this, name](int index) { heard.push_back(name + " tactic " + std::to_string(index)); }});
        feedback->textChanged.Bind({feedback.Get(), [this, name](const std::string& text, FeedbackEnum type) {
                                        heard.push_back(name + " " + text + " " + std::string(EnumName(type)));
                                    }});
        feedback->teamBonusChanged.Bind({feedback.Get(), [this, name](const std::string& id, FeedbackEnum type) {
                                             heard.push_back(name + " " + id + " " + std::string(EnumName(type)));
                                         }});
    }

    Ref<Agent> mate = Soldier("Kowal", "Blue", {5, 0, 3});
    Ref<Agent> enemy = Soldier("Haddad", "Red", {5, 0, 20});
    std::vector<std::string> heard;
};

TEST_F(FeedbackNodesTest, ATacticCountsFromOneAndOnlyThePlayersSideShowsIt)
{
    // The tree's tactic 2 reaches the signal as index 1.
    EXPECT_EQ(SUCCESS, Run("Art/Feedback/Show Feedback", {Enum(FeedbackEnum::SHOW_ORDER_TACTIC), 2}));
    Join(*enemy);
    EXPECT_EQ(SUCCESS, Walk(*enemy));
    // A type that is no tactic is accepted and shows nothing, so these three walks leave a single
    // line.
    EXPECT_EQ(SUCCESS, Run("Art/Feedback/Show Feedback", {Enum(FeedbackEnum::STANDARD_TEXT), 2}));
    EXPECT_THAT(heard, ElementsAre(me->Name() + " tactic 1"));
}

TEST_F(FeedbackNodesTest, ATeamBonusShowsOnTheRefereeOfTheSoldiersSideOrOnTheAgentItself)
{
    const Ref<Agent> playerBoard = SpawnAgent("PlayerBoard", {}, "Blue");
    const Ref<Agent> enemyBoard = SpawnAgent("EnemyBoard", {}, "Red");
    Listen(*playerBoard);
    Listen(*enemyBoard);
    // The node finds the boards by these tags, one for each side.
    world->SetTag("TeamBonuses", *playerBoard);
    world->SetTag("EnemyTeamBonuses", *enemyBoard);

    Build("Art/Feedback/Show Team Bonus Feedback", {"Bonus3", Enum(FeedbackEnum::SHOW_TEAM_BONUS)});
    Join(*enemy);
    // The board also runs the tree itself, to cover an agent that is no soldier and so shows the
    // bonus on itself.
    Join(*playerBoard);
    EXPECT_EQ(SUCCESS, Walk(*me));
    EXPECT_EQ(SUCCESS, Walk(*enemy));
    EXPECT_EQ(SUCCESS, Walk(*playerBoard)) << "the board is no soldier";
    const std::string shown = " Bonus3 SHOW_TEAM_BONUS";
    EXPECT_THAT(heard,
                ElementsAre(playerBoard->Name() + shown, enemyBoard->Name() + shown, playerBoard->Name() + shown));

    // An empty id fails the tree with one log line, and no signal is sent.
    EXPECT_EQ(FAILURE, Run("Art/Feedback/Show Team Bonus Feedback", {"", Enum(FeedbackEnum::SHOW_TEAM_BONUS)}));
    EXPECT_EQ(1, console.Take("Team bonus ID is null or empty, feedback trigger failed."));
}

TEST_F(FeedbackNodesTest, ATextShowsOverEachAgentOfTheSetInOrder)
{
    // Gets no Listen call and so no feedback module; the node passes over it and goes on with the
    // next agent in the set.
    const Ref<Agent> mute = Soldier("Adeyemi", "Blue");
    // The key is looked up and shown as "Rally!", with STANDARD_TEXT as the type when none is
    // given.
    EXPECT_EQ(SUCCESS, Run("Art/Feedback/Show Text Feedback", {SetOf({enemy, mute, me}), "FEEDBACK_RALLY"}));
    EXPECT_EQ(SUCCESS,
              Run("Art/Feedback/Show Text Feedback", {mate, "FEEDBACK_RALLY", Enum(FeedbackEnum::ORDER_TACTIC_TEXT)}));
    EXPECT_THAT(heard, ElementsAre(enemy->Name() + " Rally! STANDARD_TEXT", me->Name() + " Rally! STANDARD_TEXT",
                                   mate->Name() + " Rally! ORDER_TACTIC_TEXT"));

    EXPECT_EQ(FAILURE, Run("Art/Feedback/Show Text Feedback", {Missing(Quillon::SymbolType::AGENT), "FEEDBACK_RALLY"}));
    EXPECT_EQ(1, console.Take("ShowTextFeedbackActionNode param "));
}

TEST_F(FeedbackNodesTest, AQuickSoundIsUnderTheTreesFolderAndAMissingOneOnlyWarns)
{
    auto& sounds = Vantor::Game::Instance().services.CreateService<Testing::SoundProbe>();
    EXPECT_EQ(SUCCESS, Run("Art/Sfx/Play Quick Sound", {"Whistle"}));
    // Without a name the node still succeeds and logs one warning, so a missing sound does not
    // fail the tree.
    EXPECT_EQ(SUCCESS, Run("Art/Sfx/Play Quick Sound"));
    EXPECT_EQ(1, console.Take("Missing paramRunning BT Names on agent "));
    RunFrames(1);
    // The name gets the event folder put in front, and the nameless run adds no second event.
    EXPECT_THAT(sounds.heard, ElementsAre("event:/BehaviorTree/Whistle"));
}

} // namespace Halberd
