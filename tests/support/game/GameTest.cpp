/*
 * Starts the game inside the test engine and offers the steps that a test would otherwise get from
 * the start-up. The constructor registers the types, mounts the content and runs the game's setup,
 * from which a wrapper has taken the start-up service, the server mocks and the missing-screen
 * guard. The context follows at once or when the test asks for it. Configuration, login, scenes,
 * texts and popups are then separate steps, of which a test calls those it needs. They work
 * through the context's models and services, so most tests create the context first.
 */
#include "support/game/GameTest.h"

#include "base/types/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/app/GameTypes.h"
#include "game/app/setup/GameSetup.h"
#include "game/app/setup/QAToolSetup.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/network/NetworkResponseModel.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/tooltips/InitFloatingTextServiceCommand.h"
#include "game/net/client/NetworkService.h"
#include "game/net/protocol/TesselNetworkProtocol.h"
#include "game/net/protocol/VantorObjectSynchronizer.h"
#include "game/net/router/Network.h"
#include "game/startup/GameInitService.h"
#include "game/startup/JobSequence.h"
#include "game/startup/config/BattleConfigJobs.h"
#include "game/startup/config/CampaignConfigJobs.h"
#include "game/startup/config/CommonConfigJobs.h"
#include "game/startup/config/FeatureConfigJobs.h"
#include "game/startup/config/SoldierConfigJobs.h"
#include "game/startup/jobs/FrameworkJobs.h"
#include "game/wiring/GameContextProxy.h"
#include "support/engine/TestContent.h"
#include "support/game/BuiltInAssets.h"
#include "support/game/SampleConfig.h"

namespace Testing {

namespace {

/// The mocks go too: they would answer a new player's requests in the server's place.
template <class Setup>
class SetupWithoutStartup final : public Setup
{
    // Takes the list of the wrapped setup and removes one entry, so a service added to GameSetup
    // or QAToolSetup reaches the tests without a change here.
    TypeList Services() const override
    {
        TypeList services = Setup::Services();
        // The lists hold the addresses of type descriptions, so an entry is matched by identity.
        // Where the setup does not list the type, erasing changes nothing.
        std::erase(services, &TypeOf<GameInitService>());
        return services;
    }

    TypeList ServerMocks() const override { return {}; }

    /// Tests of states enter states whose screens the content does not have yet.
    TypeList Interceptors() const override
    {
        TypeList interceptors = Setup::Interceptors();
        std::erase(interceptors, &TypeOf<MissingScreenGuard>());
        return interceptors;
    }
};

} // namespace

GameTest::GameTest(ContextStart contextStart, Mode mode)
{
    // Types, content and assets come before Setup, so that they are in place for whatever it
    // creates.
    RegisterGameTypes(Global<TypeRegistry>());
    MountGameContent();
    BuiltInAssets::Install();
    if (mode == Mode::QA_TOOL) {
        Game::Instance().Setup(SetupWithoutStartup<QAToolSetup>());
    } else {
        Game::Instance().Setup(SetupWithoutStartup<GameSetup>());
    }
    if (contextStart == ContextStart::AT_ONCE) {
        CreateContext();
    }
}

void GameTest::CreateContext()
{
    // The proxy component brings up the context, and the frames must run before the command below,
    // which relies on it.
    SceneObject::Create("Context").AddComponent<GameContextProxy>();
    RunFrames();

    // What the start-up's job would ask for, so that floating texts have their bubble.
    GameAccessor::Execute(InitFloatingTextServiceCommand());
}

void GameTest::FinishStartup()
{
    Get<GameInitModel>().SetInitialized(true);
}

bool GameTest::LoadConfiguration()
{
    const auto jobs = New<JobSequence>(
        TypesOf<InitVantorComplientStateModelsJob, InitQuillonJob, InitConstantsConfigJob, InitCreditsConfigJob,
                InitItemsConfigJob, InitSoldiersConfigJob, InitSoldiersTrainingJob, InitCampaignConfigJob,
                InitOrdersConfigJob, InitBattleConfigJob, InitGridConfigJob, InitBattleTechConfigJob,
                InitLootTableConfigJob, InitEventsConfigJob, InitUnlockableConfigJob, InitArenaConfigJob,
                InitObjectivesConfigJob, InitAnimatorInfoConfigJob, InitDailyLoginConfigJob, InitNotificationsConfigJob,
                InitGuildConfigJob, InitArchetypeConfigJob, InitTutorialConfigJob>());
    jobs->Run();
    // The jobs go on over frames after Run, so the frames are run until they report the end. When
    // the limit of 2 passes first, the result is false.
    return RunUntil([&] { return jobs->AreAllJobDone(); }, 2);
}

void GameTest::LogIn()
{
    Global<DeploymentSettings>().signingKey = "test";
    const auto synchronizer = New<VantorObjectSynchronizer>();
    // The protocol and the client share one synchronizer, which is why it is made first and handed
    // to both.
    Network::Instance().BindProtocol(New<TesselNetworkProtocol>(synchronizer));

    NetworkService& client = Get<NetworkService>();
    // The answer is scripted before Init, so that it is waiting when the client sends its login.
    http.Answer("{}");
    client.Init(New<NetworkResponseModel>(), "guid", {"https://host/api/"}, /*verbose=*/false, synchronizer);
    EXPECT_TRUE(RunUntil([&] { return client.IsInit(); }));
    // Forgets the login's own requests: the first entry a test finds in `sent` is then its own.
    http.sent.clear();
}

void GameTest::UseEmptyScenes(const std::vector<std::string_view>& realScenes)
{
    std::vector<std::string> names = SceneHelper::SceneNameToSceneEnum().Keys();
    // These two scenes are named here in addition to the keys of the map.
    names.insert(names.end(), {SceneHelper::SOLDIER_SHEET_SCENE_NAME, SceneHelper::VIDEO_PLAYER_SCENE_NAME});

    OrderedMap<std::string, std::string> files;
    for (const std::string& name : names) {
        // A scene named in `realScenes` gets no empty file and so keeps its real content. Another
        // one, say "Shop", is covered by "Shop.scene" with the text "{}".
        if (std::ranges::find(realScenes, name) == realScenes.end()) {
            files.Set(name + ".scene", "{}");
        }
    }
    AddResources(std::move(files));
}

void GameTest::UseEmptyScenesWithPopups()
{
    // The popups' scene is excepted before it is loaded; otherwise the load would find an empty
    // one.
    UseEmptyScenes({SceneHelper::POP_UPS_SCENE_NAME});
    Global<Scenes>().LoadNow(SceneHelper::POP_UPS_SCENE_NAME);
    RunFrames();
}

void GameTest::UseSampleTexts(const CultureInfoEx& culture)
{
    // The culture is set first, so that the texts added next belong to the one being spoken.
    Get<LocalizationModel>().SetCulture(culture);
    Get<LocalizationModel>().AddContent(ReadSampleTexts(culture));
}

void GameTest::LoadPopups()
{
    Global<Scenes>().LoadNow(SceneHelper::POP_UPS_SCENE_NAME);
    RunFrames(2);
}

} // namespace Testing
