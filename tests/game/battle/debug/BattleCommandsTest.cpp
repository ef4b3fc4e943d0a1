/*
 * Runs the debug command processors against two live soldiers, first one by one with hand-built
 * commands, then through the model, the service and the panel's events. The fixture sets up the
 * context and loads the game's command list before it fetches the CommandModel. Parameter and
 * Command build input for a processor directly, while Queue goes through NewCommand and
 * AddParameter, which move the model's parameter index. Completed commands wait in the model until
 * CommandService processes them in order.
 */
#include "ai/runtime/agents/Agent.h"
#include "base/files/Files.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/debug/CommandProcessors.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/services/commands/CommandService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/debug/CommandModel.h"
#include "game/data/events/EventModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/wiring/extensions/ManualSetupExtension.h"
#include "support/TestPaths.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;

/// The QA tool's part of a battle's context: its set-up extension, over the battle and event models and the pause.
class CommandContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(CommandContext, AbstractContext);

    void Bind() override
    {
        PlugExtension(New<ManualSetupExtension>());
        BindModel<BattleModel>();
        BindModel<EventModel>();
        BindService<BattlePauseService>();
    }
};

// These are indexes into the list of status values, not the values themselves, so a change in the
// order of StatusKind has to be followed here.
enum Position
{
    BLIND_POSITION = 0,
    STUN_POSITION = 3,
};

} // namespace

/// Real soldiers of both sides, in a world that the QA tool's command panel acts on. The panel's list is the game's
/// own "JSON/Config/Commands".
class BattleCommandsTest : public Testing::BattleAgentTest
{
protected:
    BattleCommandsTest()
    {
        // Both models are needed further down, where they are told that the start is complete, so
        // they are created before anything else.
        Game::Instance().models.CreateModels(TypesOf<TesselStateModel, GameInitModel>());
        // The list has to be among the resources before the context is set up and the ready
        // signals below go out.
        AddResources(
            {{"JSON/Config/Commands.json", Files::Read(Testing::SourcePath("content/JSON/Config/Commands.json"))}});
        context->Setup();
        context->ContextInitializationComplete();
        GameAccessor::GetModel<TesselStateModel>()->FireTesselReady();
        GameAccessor::GetModel<GameInitModel>()->SetInitialized(true);
        commands = GetTesselModel<CommandModel>(nullptr);
        KillAtZeroHealth(*blue);
        KillAtZeroHealth(*red);
    }

    // The context was set up by hand in the constructor, so it is also taken down by hand.
    ~BattleCommandsTest() override { context->Destroy(); }

    // Wraps the values as the chosen targets of one parameter. The config is a blank one, since
    // the processors under test are given their parameters directly.
    template <class T>
    static Ref<GenericCommandParameter<T>> Parameter(std::vector<T> values)
    {
        const auto parameter = New<GenericCommandParameter<T>>(New<CommandParameterConfig>());
        parameter->targets = std::move(values);
        return parameter;
    }

    static Ref<Debug::Command> Command(std::vector<Ref<AbstractCommandParameter>> parameters)
    {
        const Ref<CommandConfig> config = New<CommandConfig>();
        // The config gets as many parameter entries as the command has, so that the two lists
        // agree in length.
        config->parameters.resize(parameters.size());
        const Ref<Debug::Command> command = New<Debug::Command>(config);
        command->parameters = std::move(parameters);
        return command;
    }

    /// Builds the configured command through the model, as the panel does.
    void Queue(int id, const std::vector<Ref<AbstractCommandParameter>>& parameters)
    {
        // A failed assertion here ends only Queue and not the calling test, which goes on with the
        // command half built.
        ASSERT_TRUE(commands->NewCommand(id));
        for (const Ref<AbstractCommandParameter>& parameter : parameters) {
            ASSERT_TRUE(commands->AddParameter(parameter));
        }
    }

    static bool Alive(const Agent& soldier) { return soldier.GetModule<HealthModule>()->IsAlive(); }
    static bool Has(const Agent& soldier, StatusKind kind)
    {
        return soldier.GetModule<StatusModule>()->HasStatus(kind);
    }

    // Members are initialised in this order and before the constructor's body, so both soldiers
    // are already spawned when the context is set up.
    Ref<Tessel::AbstractContext> context = New<CommandContext>();
    Handle<CommandModel> commands;
    const Ref<Agent> blue = SpawnSoldier({.name = "Haddad", .team = "Blue", .position = {5, 0, 0}});
    const Ref<Agent> red = SpawnSoldier({.name = "Kowal", .team = "Red", .position = {-5, 0, 0}});
    // An agent made without SpawnSoldier: it stands for a target that is not in the scene.
    const Ref<Agent> ghost = New<Agent>();
};

TEST_F(BattleCommandsTest, StatusesArePickedByTheirPositionAmongTheValues)
{
    AddStatusCommandProcessor add;
    // The ghost is in the list while the calls still return true, so a target outside the scene is
    // passed over and does not fail the command.
    const auto agents = Parameter<Ref<Agent>>({blue, red, ghost});
    EXPECT_TRUE(
        add.Process(*Command({agents, Parameter<int>({BLIND_POSITION, STUN_POSITION}), Parameter<float>({5})})));
    EXPECT_TRUE(Has(*blue, StatusKind::BLIND));
    EXPECT_TRUE(Has(*red, StatusKind::STUN));

    RemoveStatusCommandProcessor remove;
    EXPECT_TRUE(remove.Process(*Command({agents, Parameter<int>({STUN_POSITION})})));
    EXPECT_FALSE(Has(*red, StatusKind::STUN));
    // Red was checked for STUN above and still has BLIND here: both statuses went to both
    // soldiers, rather than the first status to the first soldier and the second to the second.
    EXPECT_TRUE(Has(*red, StatusKind::BLIND));

    EXPECT_FALSE(add.Process(*Command({Parameter<int>({STUN_POSITION}), agents, Parameter<float>({5})})))
        << "parameters in another order";
}

TEST_F(BattleCommandsTest, AKillSparesNothingInTheSceneAndSkipsWhatIsNot)
{
    KillAgentCommandProcessor kill;
    // Two agent parameters do not fit the one that a kill takes, so the command is refused before
    // blue is touched.
    EXPECT_FALSE(kill.Process(*Command({Parameter<Ref<Agent>>({blue}), Parameter<Ref<Agent>>({red})})));
    EXPECT_TRUE(Alive(*blue));

    // The ghost stands between the two soldiers, so red's death shows that the loop goes on after
    // skipping it.
    EXPECT_TRUE(kill.Process(*Command({Parameter<Ref<Agent>>({blue, ghost, red})})));
    EXPECT_FALSE(Alive(*blue));
    EXPECT_FALSE(Alive(*red));
    EXPECT_TRUE(blue->GetModule<WeaponModule>()->ShootBlockers() & WeaponModule::SANDBOX);
}

TEST_F(BattleCommandsTest, ABuffNamesItsStatByPositionAndNeedsAllSixParameters)
{
    BuffCommandProcessor buff;
    StatModule& stats = *blue->GetModule<StatModule>();
    // Read before the buff is applied, as the later check compares against this value plus 10.
    const float damage = stats.Stat().bsDmg;
    const auto agents = Parameter<Ref<Agent>>({blue});
    // Five parameters, one short. The refusal has to come before anything is applied, which the
    // missing buff 77 confirms.
    EXPECT_FALSE(buff.Process(
        *Command({Parameter<int>({77}), agents, Parameter<int>({1}), Parameter<float>({10}), Parameter<float>({0})})));
    EXPECT_FALSE(stats.HasBuff(77));

    EXPECT_TRUE(buff.Process(*Command({Parameter<int>({77}), agents, Parameter<int>({1}), Parameter<float>({10}),
                                       Parameter<float>({0}), Parameter<float>({0})})));
    EXPECT_TRUE(stats.HasBuff(77));
    EXPECT_FLOAT_EQ(stats.Stat().bsDmg, damage + 10) << "the second stat type is BS_DMG";

    DebuffCommandProcessor debuff;
    // The debuff finds the buff by the same number, 77, that it was added under.
    EXPECT_TRUE(debuff.Process(*Command({Parameter<int>({77}), agents})));
    EXPECT_FALSE(stats.HasBuff(77));
}

TEST_F(BattleCommandsTest, TheGamesCommandsRunInOrderAndARefusedOneStopsTheRun)
{
    ASSERT_EQ(commands->State(), Tessel::ModelState::READY);
    ASSERT_EQ(commands->idToConfigs.Size(), 7);
    std::vector<int> indexes;
    // Bound before the first command is queued, so that the list of indexes below starts with the
    // very first change.
    commands->currentParameterIndexChanged.Bind({commands.Get(), [&](int index) { indexes.push_back(index); }});

    // One parameter does not complete command 2, so the index stays at 1 and the command does not
    // reach the queue.
    Queue(2, {Parameter<Ref<Agent>>({red})});
    EXPECT_EQ(commands->currentParameterIndex, 1);
    Queue(3, {Parameter<Ref<Agent>>({red})});
    Queue(1, {Parameter<Ref<Agent>>({blue}), Parameter<int>({BLIND_POSITION}), Parameter<float>({5})});
    // The half-built command gives 0, 1. Command 3 gives 0 and then -1 on completion, and command
    // 1 gives 0, 1, 2 and -1 for its three parameters. A new command starts again at 0 even when
    // the one before was not finished.
    EXPECT_THAT(indexes, testing::ElementsAre(0, 1, 0, -1, 0, 1, 2, -1));
    EXPECT_EQ(commands->commands.size(), 2u) << "the half-built one was dropped";

    GetTesselService<CommandService>()->ProcessCommands();
    EXPECT_FALSE(Alive(*red));
    EXPECT_TRUE(Has(*blue, StatusKind::BLIND));

    // A status command with only its agents: the processor exists but returns false, unlike the
    // unknown command, for which no processor is found.
    const Ref<Debug::Command> refused = Command({Parameter<Ref<Agent>>({blue})});
    refused->config->commandTypeName = "Halberd.Type.AddStatusCommandProcessor";
    const Ref<Debug::Command> unknown = Command({});
    unknown->config->name = "Nothing";
    // The unknown command comes first to show that it does not hold up the queue. Only the refusal
    // of the second one does, and the kill queued next has to wait.
    commands->commands = {unknown, refused};
    Queue(3, {Parameter<Ref<Agent>>({blue})});
    GetTesselService<CommandService>()->ProcessCommands();
    EXPECT_TRUE(Alive(*blue)) << "waits behind the refused command";
    // The unknown and the refused command have both left the queue, and the one that remains is
    // the kill of blue.
    EXPECT_EQ(commands->commands.size(), 1u);
    console.Take("Command processor for Nothing does not exist");
    console.Take("No processor is registered as ");
}

TEST_F(BattleCommandsTest, TheCommandPanelPausesTheBattleAndClosingItResumesAndForgets)
{
    int selections = 0;
    commands->selectNewCommands.Bind({commands.Get(), [&] { ++selections; }});
    // The same event opens and closes the panel, so the number of times it is sent decides which
    // of the two is tested.
    DispatchTessel(nullptr, New<CommandBasicEvent>(CommandBasicEvent::DISPLAY_CHANGE));
    EXPECT_TRUE(GetTesselModel<BattleModel>(nullptr)->IsPaused());
    EXPECT_EQ(selections, 1);

    DispatchTessel(nullptr, New<CommandIntegerEvent>(CommandIntegerEvent::SELECTION_CHANGED, 1));
    // Selecting command 1 puts the model at its first parameter. This gives the closing below
    // something to reset.
    EXPECT_EQ(commands->currentParameterIndex, 0);
    DispatchTessel(nullptr, New<CommandBasicEvent>(CommandBasicEvent::DISPLAY_CHANGE));
    EXPECT_FALSE(GetTesselModel<BattleModel>(nullptr)->IsPaused());
    EXPECT_EQ(commands->currentParameterIndex, -1);
    EXPECT_FALSE(commands->currentCommand);
}

TEST_F(BattleCommandsTest, ThePanelReleasesOnlyItsOwnPause)
{
    BattlePauseService& pause = *GetTesselService<BattlePauseService>();
    pause.PauseBattle(); // a target selection, say, that holds the battle when the panel opens
    DispatchTessel(nullptr, New<CommandBasicEvent>(CommandBasicEvent::DISPLAY_CHANGE));
    EXPECT_EQ(pause.PauseSourceCount(), 2) << "the panel adds its own";
    DispatchTessel(nullptr, New<CommandBasicEvent>(CommandBasicEvent::DISPLAY_CHANGE));
    // Pauses are counted by source: 1 from the test, 2 with the panel open, and 1 again after
    // closing, so the battle stays paused until the last one is released.
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    EXPECT_TRUE(GetTesselModel<BattleModel>(nullptr)->IsPaused()) << "the other pause still holds";

    // This releases the test's own pause, so whatever pauses the battle next can only be the
    // panel.
    pause.ResumeBattle();
    DispatchTessel(nullptr, New<CommandBasicEvent>(CommandBasicEvent::DISPLAY_CHANGE));
    EXPECT_TRUE(GetTesselModel<BattleModel>(nullptr)->IsPaused()) << "opened again, the panel pauses";
}

} // namespace Halberd
