/*
 * Builds a small battle world in code and lets scene frames drive it through a component. The
 * constructor loads the configuration first, because mounting the test bodies and the later
 * choices read the config models. A test then writes its mission and soldiers into the shared
 * BattleModel and dispatches the spawn command. The answer comes through an event of
 * BattleSoldiersModel, whose team names gather in completedTeams, and that list ends the wait.
 */
#include "support/game/BattleServicesTest.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/rooms/EnvironmentRoom.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "engine/loop/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/animation/AnimationClipHelper.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/JobHelper.h"
#include "support/TestPaths.h"
#include "support/ai/SampleNavmeshes.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

#include <fstream>

namespace Testing {
namespace {

/// Runs the AI world as its scene's controller would.
class WorldDriver final : public Component
{
    DECLARE_TYPE(WorldDriver, Component);

public:
    // Set right after the component is added, before a frame can run, since both updates use it
    // without a check.
    Handle<Quillon::Environment> world;

private:
    void OnFixedUpdate() override { world->Update(Time::RealTime()); }
    void OnLateUpdate() override { world->FrameUpdate(Time::RealTime()); }
};

// Reads the whole file through stream iterators. A file that cannot be opened gives an empty
// string and no error here.
std::string Source(std::string_view path)
{
    std::ifstream file(SourcePath(path));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The assembly's soldier, with the job of soldiers, as the game's templates give it.
std::string SoldierTemplate()
{
    std::string text = Source("tests/content/battle-assembly/Soldier.template.yaml");
    const std::string controller = "AgentController:\n";
    // The key goes right under the first controller line, and its two spaces make it part of that
    // controller's mapping. Were the line absent, find would give npos and replace would throw
    // std::out_of_range.
    text.replace(text.find(controller), controller.size(), controller + "  jobIndex: 1\n");
    return text;
}

} // namespace

BattleServicesTest::BattleServicesTest(bool withTestBodies)
{
    MountTestContent("battle-assembly");
    EXPECT_TRUE(LoadConfiguration());
    // The engine's content is mounted with the assembly's, so the bodies' sources are compiled without it.
    content.seesEngineContent = false;
    if (withTestBodies) {
        MountEveryBody();
    }
    world->SetSkippedFrames(0);
    for (const char* job : {JobHelper::SOLDIER, "Referee", "Deployed"}) {
        world->AddJob(New<Quillon::Job>(job));
    }
    world->AddTeam(New<Quillon::Team>("Blue"));
    world->AddTeam(New<Quillon::Team>("Red"));
    const auto room = New<Quillon::EnvironmentRoom>(Vector3(-20, -1, -20), Vector3(40, 4, 40), world);
    room->roomName = "Arena";
    const Ref<Quillon::NavigationMesh> floor = MakeSquareNavmesh({"........", "........", "........"}, 5);
    floor->name = "Arena";
    room->AddNavigationSupport(floor);
    world->roomManager->AddRoom(room);
    Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
    // Jobs, teams and the room are all in place before the world starts.
    world->Start();
    SceneObject::Create("World").AddComponent<WorldDriver>().world = world;
    // Each announced name is copied into a std::string, so the view need not outlive the call. The
    // listener captures this and is valid only while the fixture lives.
    Get<BattleSoldiersModel>().teamSpawnCompleted.Bind(Event<std::string_view>::Listener::Unowned(
        [this](std::string_view team) { completedTeams.emplace_back(team); }));
}

void BattleServicesTest::MountEveryBody()
{
    const std::string rifle = Source("tests/content/battle-assembly/Rifle.template.yaml");
    const std::string overrider = Source("content/Animations/Soldier/Overrides/ManStd_ANY_2H.asset.yaml");
    // Paths are gathered first and mounted in one go. Soldiers that share a weapon or a morphology
    // may set a path twice, which changes nothing, as each kind of file has one text for all.
    OrderedMap<std::string, std::string> files;
    for (const auto& [id, soldier] : Get<SoldiersConfigModel>().soldiersById) {
        files.Set(soldier->templateLowPath + ".template.yaml", SoldierTemplate());
        for (const auto& [weaponId, weapon] : soldier->idToWeapons) {
            files.Set(weapon->templateLowPath + ".template.yaml", rifle);
            for (const char* hand : {"1H", "2H", "2HJ"}) {
                const std::string path = AnimationClipHelper::GetOverwriterResourcesPath(
                    soldier->morphology, static_cast<uint32_t>(weapon->weaponFamilyId), hand);
                files.Set(path + ".asset.yaml", overrider);
            }
        }
    }
    content.Mount(files);
}

// The manager is reached through a static instance that outlives the fixture, so it is disposed
// here rather than left for the next test.
BattleServicesTest::~BattleServicesTest()
{
    Quillon::EnvironmentManager::Instance().Dispose();
}

void BattleServicesTest::ChooseFirstMission()
{
    const CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
    // Takes the first entry in the map's own order, so the configuration must hold at least one
    // mission.
    const auto& [missionId, mission] = *campaigns.missionsById.begin();
    const ChapterConfig& chapter = *campaigns.chaptersById.At(campaigns.chapterIdsByMissionId.At(missionId));
    Get<TeamDeploymentModel>().AddBattleContext(
        New<BattleContext>(GameMode::CAMPAIGN, missionId, chapter.id, chapter.campaignId));
    const Ref<BattleConfig> battle = Get<BattlesConfigModel>().battlesById.At(mission->battleId);
    Get<BattleModel>().SetCurrentConfig(battle);
    Get<BattleModel>().waveCount = static_cast<int>(battle->waves.size());
}

void BattleServicesTest::Pick(std::string_view name)
{
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    Ref<SoldierConfig> config;
    for (const auto& [id, soldier] : soldiers.soldiersById) {
        // The loop goes through every soldier without stopping, so the last match wins. A name
        // that matches none leaves config null, and the lines below dereference it: the name must
        // exist.
        config = soldier->FirstNameSystem() == name ? soldier : config;
    }
    const auto progression = New<SoldierProgression>(*config);
    progression->selectedWeaponId = Get<ItemsConfigModel>().GetWeaponId(*config, 1);
    // Pushed in step with the stats, so the same index in both lists means the same soldier.
    Get<BattleModel>().pickedSoldierProgressions.push_back(progression);
    Get<BattleModel>().pickedSoldierStats.push_back(config->rawStat);
}

testing::AssertionResult BattleServicesTest::SpawnWave()
{
    GameAccessor::Dispatch(SpawnBattleWaveCommand());
    // The list is not emptied here, so once a team has been announced a later call finds the
    // condition already met.
    return RunUntil([&] { return !completedTeams.empty(); });
}

} // namespace Testing
