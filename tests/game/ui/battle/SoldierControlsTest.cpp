/*
 * Plays the player's touch on soldiers: dragging one to a spot of the grid, tapping one to cast,
 * and the guided drag of the tutorial. The drag tests feed pointer events straight into the
 * soldier's selection behaviour, which leads to the controls on its canvas; those pause the
 * battle, put up markers for the spots and give the move order on a drop. The markers, the pause
 * count and AbilityModel's action state have to be given back however the drag ends. The cast
 * tests use lighter soldiers and send the selection command instead of a touch. Two further
 * fixtures draw offscreen and save a picture.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/assets/Resources.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/battle/arena/DeployGridPointView.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/battle/services/soldiers/SoldierAgentExtension.h"
#include "game/data/abilities/Ability.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/tutorial/drag/DragTutorialStrategies.h"
#include "game/ui/battle/CoverInfoWidget.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "game/ui/battle/touch/MovePointBehaviour.h"
#include "game/ui/battle/touch/SoldierControlsBehaviour.h"
#include "game/ui/battle/touch/SoldierControlsView.h"
#include "game/ui/battle/touch/SoldierSelectionBehaviour.h"
#include "game/ui/deployment/grid/ThreatLineWidget.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/game/BattleServicesTest.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

#include <fstream>

namespace Testing {
namespace {

using Quillon::SmartObject;

/// Two of the player's soldiers of the game's own bodies in a running fight, each under the game's soldier canvas,
/// and the nine spots of the player's grid.
class SoldierControlsTest : public BattleServicesTest
{
protected:
    /// With enemies, the first mission's first wave comes too.
    explicit SoldierControlsTest(bool withEnemies = false) : BattleServicesTest(false)
    {
        // The mission has to be chosen before the wave is spawned, since it decides which enemies
        // come along.
        if (withEnemies) {
            ChooseFirstMission();
        }
        // The order of the picks matters: Okoro() and Controls(0) take the first soldier of the
        // blue team, and Haddad is looked up as the second.
        Pick("Okoro");
        Pick("Haddad");
        EXPECT_TRUE(SpawnWave());
        console.Take("Game mode not handled in battle soldier service");
        Get<BattleModel>().ChangeBattleState(*running);
        for (int slot = 0; slot < 9; slot++) {
            const auto spot = New<SmartObject>(fmt::format("Spot{}", slot), "Cover", 0.5f, nullptr);
            world->AddSmartObject(spot);
            // Slots run row by row, 3 units apart, towards negative z. Slot 4 lies at (3, 0, -3)
            // and slot 5 at (6, 0, -3); the integer division drops the remainder before the cast.
            spot->SetPosition(Vector3(static_cast<float>(slot % 3) * 3, 0, static_cast<float>(slot / 3) * -3),
                              Quaternion());
            spots.push_back(spot);
        }
        Get<TacticalDeployModel>().deploymentGridData.Set("Blue", spots);
        // Canvases are stored in the order of the blue team, so an index into them means the same
        // soldier as an index into the team.
        for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().BlueTeam()) {
            SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
            for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
                widget->SetAgent(*world, *soldier->quilAgent);
            }
            canvases.push_back(&canvas);
        }
        // Gives the spawned soldiers time to come to rest, because a soldier that cannot be
        // ordered to move cannot be dragged.
        RunSeconds(1);
    }

    SoldierAgent& Okoro() const { return *Get<BattleSoldiersModel>().BlueTeam()[0]; }
    // The index is checked, so a wrong one throws. The search includes inactive objects and
    // expects the canvas to have the controls.
    SoldierControlsView& Controls(int index) const
    {
        return *canvases.at(index)->GetComponentInChildren<SoldierControlsView>(Inactive::INCLUDE);
    }
    // The component that receives the touch sits on the soldier's body in the scene, not on its
    // canvas.
    SoldierSelectionBehaviour& Body() const { return Okoro().Actor()->RequireComponent<SoldierSelectionBehaviour>(); }

    /// A sun, and a main camera above the player's grid that draws offscreen.
    static void FilmTheGrid()
    {
        // The device is put in place before the camera is made, so the first frame drawn already
        // goes to the offscreen target.
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        SceneObject& sun = SceneObject::Create("Sun");
        sun.transform.SetEulerAngles({50, -30, 0});
        sun.AddComponent<Engine::Light>();
        SceneObject& object = SceneObject::Create("Camera");
        // x = 3 is the middle column of the grid; from height 11 and behind the last row the
        // camera looks down at 38 degrees.
        object.transform.SetPosition({3, 11, -17});
        object.transform.SetEulerAngles({38, 0, 0});
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.isMain = true;
        camera.fieldOfView = 40;
        camera.clear = Engine::CameraClear::SOLID_COLOR;
        camera.backgroundColor = Color::FromHex(0x5A6470);
    }
    // Counts the sources that hold the battle, so 0 means it runs. A count shows both a pause that
    // was not given back and one taken twice, which a flag would hide.
    static int Pauses() { return Get<BattlePauseService>().PauseSourceCount(); }

    /// The finger goes down on the soldier and moves a little.
    void BeginDrag()
    {
        // The events go directly to the behaviour, with no raycast. Whether a move really began
        // depends on the soldier, so tests read Pauses() or the number of candidates afterwards.
        Engine::PointerEvent pointer{.position = {400, 300}};
        Body().OnBeginDrag(pointer);
        pointer.position += Vector2(30, 0);
        pointer.delta = {30, 0};
        Body().OnDrag(pointer);
        RunFrames(1);
    }

    /// The finger comes up over that object, or over nothing.
    void EndDrag(SceneObject* over)
    {
        // Takes up the position where BeginDrag left the finger, 400 + 30. The object under the
        // finger is set by hand, which makes the drop target the caller's choice.
        Engine::PointerEvent pointer{.position = {430, 300}};
        pointer.hit.object = over;
        Body().OnEndDrag(pointer);
        RunFrames(1);
    }

    // Finds the marker by the smart object it stands for, not by name or place. Markers exist
    // while a drag offers them, so the result is null before a drag and after its spots are gone.
    SceneObject* SpotMarker(int slot) const
    {
        for (MovePointBehaviour* point : Global<Scenes>().FindComponents<MovePointBehaviour>()) {
            if (point->SoldierSpot() == spots.at(slot)) {
                return &point->Owner();
            }
        }
        return nullptr;
    }

    // The battle model is given this state by reference, so the fixture owns it for as long as the
    // test runs.
    Ref<FixedBattleState> running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
    std::vector<Ref<SmartObject>> spots;
    std::vector<Handle<SceneObject>> canvases;
};

TEST_F(SoldierControlsTest, ADropOnASpotSendsTheSoldierThereAndTheBattleGoesOn)
{
    // Stated up front because the drag below would not start otherwise, and the later failures
    // would be harder to read.
    ASSERT_TRUE(SoldierAgentExtension::CanBeForceMove(&Okoro())) << "the soldier stands still";
    EXPECT_EQ(Okoro().Actor()->Name(), "Okoro") << "a play drags the body by its name";
    BeginDrag();
    EXPECT_EQ(Pauses(), 1) << "the battle waits while the player picks a spot";
    EXPECT_EQ(Controls(0).CandidateCount(), 9);
    EXPECT_EQ(Get<AbilityModel>().State(), BattleActionState::MOVE);

    SceneObject* target = SpotMarker(4);
    ASSERT_TRUE(target);
    EndDrag(target);
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(Get<AbilityModel>().State(), BattleActionState::NONE);
    EXPECT_TRUE(Okoro().GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::FORCED_MOVE));
    // The order reaches the soldier in two parts: the tag that marks a forced move and the
    // destination on its blackboard. Both are set within the drop, before the next simulation
    // step.
    auto& blackboard = *Okoro().GetModule<Quillon::BlackboardModule>()->data;
    EXPECT_EQ(blackboard.Get<Vector3>(BlackboardHelper::DESTINATION), spots[4]->Position());
    RunFrames(1);
    EXPECT_EQ(Controls(0).CandidateCount(), 0) << "the spots go at once";
}

TEST_F(SoldierControlsTest, ADropElsewhereResumesAndANewDragWaitsForTheSpotsToGo)
{
    BeginDrag();
    EndDrag(nullptr);
    EXPECT_EQ(Pauses(), 0);
    EXPECT_FALSE(Okoro().GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::FORCED_MOVE));
    EXPECT_TRUE(Controls(0).isDestroyingSpotCandidate);

    // Follows the last drop after a single frame, while the old markers are still being taken
    // away. The drag is refused, so there is no pause for its end to give back.
    BeginDrag();
    EXPECT_EQ(Pauses(), 0) << "within 0.2 s no new move starts";
    EndDrag(nullptr);
    // Longer than the 0.2 s that the markers need to go, after which the same gesture works again.
    RunSeconds(0.3);
    EXPECT_FALSE(Controls(0).isDestroyingSpotCandidate);
    BeginDrag();
    EXPECT_EQ(Pauses(), 1);
    EndDrag(nullptr);
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(SoldierControlsTest, AMoveThatStartedEndsOnceWhateverBecomesOfTheDrag)
{
    // The soldier is held mid-drag: the rules would no longer let its drag through.
    BeginDrag();
    // Added after the drag has begun, so the drag's start passed the check that its end would now
    // fail. The pause must still be returned, or the battle would stand still for good.
    Okoro().GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::TUTORIAL_ROOT);
    EndDrag(nullptr);
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(Get<AbilityModel>().State(), BattleActionState::NONE);
    Okoro().GetModule<Quillon::ArchetypeModule>()->RemoveTag(TagHelper::TUTORIAL_ROOT);
    // Lets the markers of the first part go, so that the next drag is not refused for that reason.
    RunSeconds(0.3);

    // The canvas goes mid-drag.
    BeginDrag();
    ASSERT_EQ(Pauses(), 1);
    // The canvas carries the controls that took the pause, and no end of the drag will reach them;
    // their removal has to give the pause and the action state back.
    canvases[0]->Destroy();
    RunFrames(1);
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(Get<AbilityModel>().State(), BattleActionState::NONE);
}

TEST_F(SoldierControlsTest, ASoldierThatCannotMoveIsNotDraggedAndItsSpotIsShownUsed)
{
    // The tag that the tutorial holds a soldier with; the statuses' own tags follow their statuses.
    Okoro().GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::TUTORIAL_ROOT);
    BeginDrag();
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(Controls(0).CandidateCount(), 0);
    EndDrag(nullptr);
    Okoro().GetModule<Quillon::ArchetypeModule>()->RemoveTag(TagHelper::TUTORIAL_ROOT);
    RunSeconds(0.3);

    // Haddad holds spot 2 and is rooted: dragging Okoro shows that spot with no collider to drop on.
    SoldierAgent& haddad = *Get<BattleSoldiersModel>().BlueTeam()[1];
    // Haddad is made the holder of the spot and then rooted, so the spot cannot be freed by moving
    // Haddad away.
    spots[2]->Activate(*haddad.quilAgent, false);
    haddad.GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::TUTORIAL_ROOT);
    BeginDrag();
    // All nine spots are still shown. The one in use merely has no collider, so a finger cannot
    // hit it, while spot 3 serves as the counterexample.
    ASSERT_EQ(Controls(0).CandidateCount(), 9);
    EXPECT_FALSE(SpotMarker(2)->GetComponent<Engine::Collider>());
    EXPECT_TRUE(SpotMarker(3)->GetComponent<Engine::Collider>());
    EndDrag(nullptr);
}

TEST_F(SoldierControlsTest, AFingerOverASpotLightsItAndSwellsTheGhostUnlessTheSpotIsLocked)
{
    BeginDrag();
    auto& point = SpotMarker(4)->RequireComponent<MovePointBehaviour>();
    // The relay between the markers and the controls. isOnTarget is what tells the dragged ghost
    // that the finger is over a spot.
    const auto& controls = *Controls(0).soldierControlsBehaviour();
    point.OnPointerEnter({});
    // The highlight follows within a few frames rather than inside the call, so the test waits
    // before it looks.
    RunFrames(6);
    EXPECT_TRUE(point.Owner().Find("Highlight")->IsActiveSelf());
    EXPECT_TRUE(controls.isOnTarget) << "the spot told the dragged soldier's relay";
    point.OnPointerExit({});
    RunFrames(6);
    EXPECT_FALSE(point.Owner().Find("Highlight")->IsActiveSelf());
    EXPECT_FALSE(controls.isOnTarget);

    // A first release on the spot aims at nothing yet, a second at the spot.
    point.OnPointerUp({});
    EXPECT_EQ(Get<AbilityModel>().targetMovePosition, Vector3(0));
    point.OnPointerUp({});
    EXPECT_EQ(Get<AbilityModel>().targetMovePosition, point.Owner().transform.Position());

    // Locked while the drag goes on; the marker stays in place but must no longer answer to the
    // finger.
    point.ToggleLocked();
    point.OnPointerEnter({});
    RunFrames(6);
    EXPECT_FALSE(point.Owner().Find("Highlight")->IsActiveSelf());
    EXPECT_FALSE(controls.isOnTarget);
    EndDrag(nullptr);
}

TEST_F(SoldierControlsTest, TheBattlesGuidedDragRunsFromTheSoldiersControlsToItsCellAndHoldsTheBattleOnce)
{
    FilmTheGrid();
    // Only its place counts here: kept inactive, the cell needs no smart object.
    SceneObject& cell = SceneObject::Create("Cell");
    cell.SetActive(false);
    cell.transform.SetPosition({3, 0, -3});
    // Registered under 4, the index that the text "2_2" below leads to.
    Get<TacticalDeployModel>().blueGridIndexToDeployPointView.Set(4, &cell.AddComponent<DeployGridPointView>());
    const uint32_t soldierId = Okoro().soldierConfig->id;
    const Ref<DragTutorialBattleStrategy> strategy = New<DragTutorialBattleStrategy>();
    // The models are fetched before the strategy is started, since starting it writes to them.
    strategy->InitModels();

    // The text names the soldier and the cell. Both numbers of the cell count from 1 in rows of
    // three: "2_2" gives 1 * 3 + 1 = 4, and "3_4" further down gives 2 * 3 + 3 = 9, which no cell
    // is registered for.
    strategy->InitializeApplicationState(fmt::format("x{},2_2", soldierId));
    TutorialModel& tutorial = Get<TutorialModel>();
    EXPECT_EQ(tutorial.dragTargetGridIndex, 4);
    EXPECT_EQ(tutorial.currentDragTutorialSoldierId, soldierId);
    EXPECT_EQ(Pauses(), 1);
    // Both ends of the gesture are points on the screen: the start is where the soldier's controls
    // stand, the finish is the cell projected through the main camera.
    EXPECT_EQ(strategy->GetStartPoint(), Controls(0).soldierControlsBehaviour()->Owner().transform.Position());
    EXPECT_EQ(strategy->GetFinishPoint(), Camera::Main()->WorldToScreenPoint(cell.transform.Position()));

    // Somebody else pauses meanwhile; ending the drag twice gives back only the drag's own pause.
    Get<BattlePauseService>().PauseBattle();
    strategy->FinalizeApplicationState();
    strategy->FinalizeApplicationState();
    EXPECT_EQ(Pauses(), 1);
    EXPECT_FALSE(tutorial.IsDragTutorialRunning());
    Get<BattlePauseService>().ResumeBattle();

    // A name without a number leads to id 0, which has no controls. Both failed starts must leave
    // neither a running drag nor a pause behind, as the last two checks confirm.
    EXPECT_THROW(strategy->InitializeApplicationState("nobody,2_2"), Base::KeyNotFoundError)
        << "soldier 0 has no controls";
    EXPECT_THROW(strategy->InitializeApplicationState(fmt::format("x{},3_4", soldierId)), Base::KeyNotFoundError)
        << "no cell 9";
    EXPECT_FALSE(tutorial.IsDragTutorialRunning());
    EXPECT_EQ(Pauses(), 0);
}

/// The same against the first wave's enemies, filmed from above the player's grid, with a screen canvas for the
/// spots' lines. The picture is kept as "pictures/battle-hud-threat-lines.png".
class MovePointThreatTest : public SoldierControlsTest
{
protected:
    // Asks the base fixture for the enemies' wave, then sets up the camera and the canvas that the
    // lines are drawn on.
    MovePointThreatTest() : SoldierControlsTest(true)
    {
        FilmTheGrid();
        hud = &SceneObject::Create("CanvasPlayer").AddComponent<Engine::Canvas>();
    }

    Handle<Engine::Canvas> hud;
};

TEST_F(MovePointThreatTest, ASpotUnderTheFingerDrawsALineToEachEnemyThatWouldAimAtItUntilThatEnemyLeaves)
{
    // Held by value, so enemies[0] can still be used after that soldier has been removed from the
    // model.
    const BattleSoldiersModel::Soldiers enemies = Get<BattleSoldiersModel>().RedTeam();
    ASSERT_GE(enemies.size(), 2u);
    BeginDrag();
    // The first enemy stands across the field from spot 4, the second just before Haddad, who stands far off the spot.
    const auto place = [](const SoldierAgent& soldier, Vector3 position) {
        // The body in the scene and the position that the agent reasons with are stored
        // separately, so both are moved to agree at once.
        soldier.Actor()->transform.SetPosition(position);
        soldier.quilAgent->actor->position = position;
    };
    // Spot 4 is at (3, 0, -3). The first enemy is 7 units from it and about 13.3 from Haddad,
    // while the second is half a unit from Haddad and about 6.3 from the spot, so just the first
    // is expected to aim at the spot.
    place(*Get<BattleSoldiersModel>().BlueTeam()[1], {6, 0, -9});
    place(*enemies[0], {3, 0, 4});
    place(*enemies[1], {6, 0, -8.5f});
    auto& point = SpotMarker(4)->RequireComponent<MovePointBehaviour>();
    // Bound again by hand, so that the marker draws its lines on the test's own canvas.
    point.SetAgents(*world, *Okoro().quilAgent, hud.Get());

    point.OnPointerEnter({});
    // The list of enemies is complete as soon as the finger enters; the widgets that draw the
    // lines are looked for after some frames.
    ASSERT_EQ(point.ThreatenedBy().size(), 1u);
    EXPECT_EQ(point.ThreatenedBy()[0].Get(), enemies[0].Get());
    RunFrames(3);
    EXPECT_EQ(Global<Scenes>().FindComponents<ThreatLineWidget>().size(), 1u);
    const Bitmap picture = Global<RenderSystem>().ReadScreen();
    // The stream does not create folders, so they are made first; an existing folder is no error.
    // The file is opened as binary so that the image's bytes are written unchanged.
    std::filesystem::create_directories(BuildPath("pictures"));
    std::ofstream(BuildPath("pictures/battle-hud-threat-lines.png"), std::ios::binary) << picture.ToPng();

    // The finger has not left the spot, so the line has to go because of the enemy alone.
    Get<BattleSoldiersModel>().RemoveAgent(*enemies[0]->quilAgent);
    RunFrames(1);
    EXPECT_TRUE(point.ThreatenedBy().empty()) << "the line leaves with its enemy";
    EXPECT_TRUE(Global<Scenes>().FindComponents<ThreatLineWidget>().empty());

    // Enter and exit come without a frame between them, so a line that was begun must not survive
    // into the next frame.
    point.OnPointerEnter({});
    point.OnPointerExit({});
    RunFrames(1);
    EXPECT_TRUE(Global<Scenes>().FindComponents<ThreatLineWidget>().empty());
    EndDrag(nullptr);
}

/// The bonus label that a spot of the real grid shows while a soldier is dragged over it.
class CoverInfoTest : public GameTest
{
protected:
    // The label is tested alone, without soldiers or a drag.
    CoverInfoTest() { FinishStartup(); }
};

TEST_F(CoverInfoTest, TheBonusLabelOfASpotTakesTheFingerWithoutAnAnimatorOfItsOwn)
{
    SceneObject& label = Instantiate(*Resources::Require<Template>("UI/Battle/CoverInfo"));
    auto& widget = label.RequireComponent<CoverInfoWidget>();
    widget.SetBonusTexts("15%", "COVER");
    // Played in both directions, since the template has no animator and neither the swelling nor
    // the return may rely on one.
    EXPECT_NO_THROW(widget.PlayHoverMotion(true));
    EXPECT_NO_THROW(widget.PlayHoverMotion(false));
}

/// The same, filmed from above the player's grid. The picture is kept as "pictures/battle-hud-soldier-drag.png".
class SoldierDragPictureTest : public SoldierControlsTest
{
protected:
    SoldierDragPictureTest()
    {
        FilmTheGrid();
        // One frame is drawn with the new camera before a test projects points through it.
        RunFrames(1);
    }
};

TEST_F(SoldierDragPictureTest, ADragShowsTheSpotsTheLineAndTheGhost)
{
    const Engine::Camera& camera = *Engine::Camera::Main();
    // Spot 5 is at (6, 0, -3), in the right-hand column. Its projection becomes the finger's
    // position, so the line and the ghost reach across the picture to a real spot.
    const Vector3 over = camera.WorldToScreenPoint(spots[5]->Position());
    Engine::PointerEvent pointer{.position = {400, 300}};
    Body().OnBeginDrag(pointer);
    // The conversion drops the depth of the projected point and keeps its place on the screen.
    pointer.position = Vector2(over);
    pointer.delta = {30, 0};
    Body().OnDrag(pointer);
    RunFrames(3);
    const auto& controls = *Controls(0).soldierControlsBehaviour();
    // Stops the test at once if there is no line, because the picture would then not show what it
    // is kept for.
    ASSERT_TRUE(controls.Line());
    EXPECT_TRUE(controls.Ghost() && controls.Ghost()->IsActiveSelf());
    const Bitmap picture = Global<RenderSystem>().ReadScreen();
    std::filesystem::create_directories(BuildPath("pictures"));
    std::ofstream(BuildPath("pictures/battle-hud-soldier-drag.png"), std::ios::binary) << picture.ToPng();
    EndDrag(nullptr);
}

/// A soldier of each team with a ready active ability, in a running fight, each under the game's soldier canvas.
class SoldierCastTest : public GameTest
{
protected:
    SoldierCastTest()
    {
        FinishStartup();
        // The manager is a singleton that outlives the fixture, so the world registered in it has
        // to be taken out again by the destructor.
        Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
        Get<PlayerSessionModel>().SetCinematicEnable(false);
        Get<AbilityModel>().SetAutoMode(false, true);
        // Enough for the tests to see a single cast or queueing take one mana and leave two.
        Get<AbilityModel>().playerMana = 3;
        active->mode = AbilityMode::ACTIVE;
        Get<BattleModel>().ChangeBattleState(*running);
    }

    // Clears the singleton after each test, so that the next one can register its own world under
    // the same index 0.
    ~SoldierCastTest() override { Quillon::EnvironmentManager::Instance().Dispose(); }

    Ref<SoldierAgent> Spawn(std::string team)
    {
        const Ref<Quillon::Agent> agent = New<Quillon::Agent>();
        agent->teamName = std::move(team);
        agent->AddModule(New<StatusModule>());
        agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        agent->AddModule(New<FeedbackModule>(nullptr, nullptr, nullptr));
        using namespace ConstantsIdHelper;
        const AbilityModule::Constants constants = {{ABILITY_CHANNEL_VALUE, 1.5f},
                                                    {ABILITY_START_CHARGE_PERCENT, 0.5f},
                                                    {ABILITY_CAST_AUTO_MODE_DELAY_DURATION, 2},
                                                    {ABILITY_TRANSITION_VIGOR_DEBUFF, 0.2f},
                                                    {ABILITY_TRANSITION_PERCENT_IF_CHANNELED, 0.5f},
                                                    {ABILITY_TRANSITION_PERCENT_IF_USED, 0.25f}};
        agent->AddModule(New<AbilityModule>(std::vector{active}, constants, true, true));
        world->AddAgent(agent);
        // Ends the cooldown before the soldier is announced, so its canvas and controls start with
        // the ability ready. Without it a tap would find nothing to cast.
        agent->GetModule<AbilityModule>()->EndCooldown(active->BtName(), false);
        const auto config = New<SoldierConfig>();
        // The soldier's config lists the same ability object as the module, so both sides speak of
        // one ability.
        config->abilityConfigs = {active};
        const Ref<SoldierAgent> soldier = Get<BattleSoldiersModel>().AddAgent(*agent, config, *world);
        SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
        for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, *agent);
        }
        RunFrames(1);
        return soldier;
    }

    // Sends the command that selects a soldier, with no pointer involved, and gives its effects a
    // frame to happen.
    void Tap(const Ref<SoldierAgent>& soldier)
    {
        GameAccessor::Dispatch(SelectSoldierCommand(soldier));
        RunFrames(1);
    }

    AbilityState ActiveState(const SoldierAgent& soldier) const
    {
        return soldier.GetModule<AbilityModule>()->GetAbilityState(AbilityMode::ACTIVE);
    }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Ref<AbilityConfig> active = New<AbilityConfig>();
    Ref<FixedBattleState> running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
};

TEST_F(SoldierCastTest, ATapCastsTheSoldiersReadyAbilityOnlyWhileNothingElseIsUnderWay)
{
    const Ref<SoldierAgent> player = Spawn("Blue");
    AbilityModel& model = Get<AbilityModel>();
    // With a move marked as under way, the tap must change neither the ability's state nor the
    // mana.
    model.UpdateAbilityState(BattleActionState::MOVE);
    Tap(player);
    EXPECT_EQ(ActiveState(*player), AbilityState::COOLDOWN_ENDED) << "a move is under way";
    EXPECT_EQ(model.playerMana, 3);

    model.UpdateAbilityState(BattleActionState::NONE);
    // Clears what the first tap may have left selected, so that the second tap is again a fresh
    // selection.
    Get<BattleSoldiersModel>().SetSelection(nullptr, false);
    Tap(player);
    EXPECT_NE(ActiveState(*player), AbilityState::COOLDOWN_ENDED) << "it was cast";
    // The cast costs one: 3 before, 2 after.
    EXPECT_EQ(model.playerMana, 2);
}

TEST_F(SoldierCastTest, ATargetingTakesTheSoldiersInputOnlyUntilItEnds)
{
    const Ref<SoldierAgent> player = Spawn("Blue");
    const auto& controls = *Global<Scenes>().FindComponent<SoldierControlsView>()->soldierControlsBehaviour();
    OrdersModel& orders = Get<OrdersModel>();
    // A set that holds the soldier itself as the one candidate; executing the event with a null
    // set withdraws the offer.
    const auto offered = New<Quillon::AgentSet>(Quillon::AgentList{player->quilAgent});
    // Three ways for a targeting to end, each with a name for the failure message. The lambdas
    // capture by reference and run within this test, while the models and the soldier still exist.
    const struct
    {
        const char* end;
        std::function<void()> run;
    } ends[] = {
        {"the offer is withdrawn", [&] { orders.candidatesChanged.Execute(nullptr); }},
        {"the main agent is chosen", [&] { orders.mainAgentChanged.Execute("Blue", player->Id()); }},
        {"the ability cast by hand is done", [&] { orders.manualAbilityCompleted.Execute(true); }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.end);
        // Each round begins with a new offer, so that every ending is tried from the locked state
        // and not from what the previous one left.
        orders.candidatesChanged.Execute(offered.Get());
        EXPECT_FALSE(controls.AllowUserInputs);
        end.run();
        EXPECT_TRUE(controls.AllowUserInputs);
    }
}

TEST_F(SoldierCastTest, TurningAutomaticModeOnQueuesAReadyAbilityForOneMana)
{
    const Ref<SoldierAgent> player = Spawn("Blue");
    AbilityModel& model = Get<AbilityModel>();
    model.SetAutoMode(true, false);
    EXPECT_EQ(model.playerMana, 2);
    EXPECT_EQ(ActiveState(*player), AbilityState::WAITING_FOR_QUEUE);
    // Switching the mode off does not return the mana, and the ability keeps waiting, so switching
    // it on again leaves the count at 2.
    model.SetAutoMode(false, false);
    model.SetAutoMode(true, false);
    EXPECT_EQ(model.playerMana, 2) << "an ability that waits already spends nothing more";
}

TEST_F(SoldierCastTest, AnEnemyHasNoControls)
{
    const Ref<SoldierAgent> enemy = Spawn("Red");
    // One more frame, so that controls created late would also be found by the search.
    RunFrames(1);
    EXPECT_TRUE(Global<Scenes>().FindComponents<SoldierControlsView>().empty());
}

} // namespace
} // namespace Testing
