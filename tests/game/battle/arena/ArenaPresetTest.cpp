/*
 * Checks how an arena gets its light and when it is shown. A preset carries light maps, probes and
 * render settings and installs them in global state; a manager loads preset scenes by index or
 * when the arena model enters its arena; a scene view shows or hides the scenery as the battle
 * state changes. The first tests use bare presets, the later ones the game's own content. There,
 * loads take frames, so tests wait for the activation count before they look at a preset.
 */
#include "base/types/JsonReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/game/Game.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/battle/arena/ArenaPresetManagerView.h"
#include "game/battle/arena/ArenaPresetView.h"
#include "game/battle/scene/ArenaSceneView.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/arenas/ArenaType.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/rendering/RenderConfig.h"
#include "game/data/session/PlayerSessionModel.h"
#include "support/game/GameTest.h"
// After GameTest, which brings the names it leans on.
#include "support/game/FixedBattleState.h"

namespace Testing {
namespace {

std::vector<Ref<Texture>> MakeLightMaps(int count)
{
    std::vector<Ref<Texture>> maps;
    for (int i = 0; i < count; ++i) {
        // Each map is a texture of its own, so a test can tell by comparison whose map sits at an
        // index.
        maps.push_back(New<Texture2D>(Bitmap({1, 1}, Color::WHITE)));
    }
    return maps;
}

ArenaPresetView& MakePreset(std::vector<Ref<Texture>> lightMaps = {})
{
    auto& preset = SceneObject::Create("Preset").AddComponent<ArenaPresetView>();
    // The maps must be in place before Load, which appends them to the global list and fixes the
    // offset.
    preset.lightMapColors = std::move(lightMaps);
    return preset;
}

using ArenaPresetViewTest = EngineTest;

TEST_F(ArenaPresetViewTest, APresetAppendsItsLightMapsOnceAndKeepsItsOffset)
{
    Global<BakedLighting>().lightMaps = MakeLightMaps(2);
    const std::vector<Ref<Texture>> own = MakeLightMaps(3);
    ArenaPresetView& preset = MakePreset(own);

    // Two maps are installed already, so the preset's three go to indices 2 to 4: its offset is 2,
    // and own[2] lands at 2 + 2 = 4.
    preset.Load();
    EXPECT_EQ(Global<BakedLighting>().lightMaps.size(), 5u);
    EXPECT_EQ(preset.lightMapOffset, 2);
    EXPECT_EQ(Global<BakedLighting>().lightMaps[2], own[0]);
    EXPECT_EQ(Global<BakedLighting>().lightMaps[4], own[2]);

    // Appending again would give 8 maps and an offset of 5, and indices handed out with the old
    // offset would no longer match it.
    preset.Load();
    EXPECT_EQ(Global<BakedLighting>().lightMaps.size(), 5u);
    EXPECT_EQ(preset.lightMapOffset, 2);
}

TEST_F(ArenaPresetViewTest, APresetWithoutLightMapsTakesTheCountAsItsOffset)
{
    Global<BakedLighting>().lightMaps = MakeLightMaps(4);
    ArenaPresetView& preset = MakePreset();

    // With nothing to append, the offset is still set to the place where maps of its own would
    // begin.
    preset.Load();
    EXPECT_EQ(Global<BakedLighting>().lightMaps.size(), 4u);
    EXPECT_EQ(preset.lightMapOffset, 4);
}

TEST_F(ArenaPresetViewTest, LightProbesSurviveTheirStorageAndReplaceTheInstalledOnes)
{
    SphericalHarmonics probe{};
    for (size_t i = 0; i < probe.size(); ++i) {
        // The values 0.5, 1.5, 2.5 and so on all differ, so a coefficient stored in the wrong
        // place shows up.
        probe[i] = 0.5f + static_cast<float>(i);
    }
    const std::vector<SphericalHarmonicsSerialized> stored = ArenaPresetView::SerializeLightProbes({&probe, 1});
    ASSERT_EQ(stored.size(), 1u);
    // The stored form is flat, in rows of nine: row 2, column 4 is 2 * 9 + 4 = 22, the same index
    // as in the probe.
    EXPECT_EQ(stored[0].coefficients[2 * 9 + 4], probe[22]);

    // Unlike light maps, probes are replaced. Had the load appended, there would be three
    // afterwards instead of one.
    Global<BakedLighting>().probes = {SphericalHarmonics{}, SphericalHarmonics{}};
    ArenaPresetView& preset = MakePreset();
    preset.lightProbes = stored;
    preset.Load();
    ASSERT_EQ(Global<BakedLighting>().probes.size(), 1u);
    EXPECT_EQ(Global<BakedLighting>().probes[0], probe);
}

TEST_F(ArenaPresetViewTest, TheFirstLoadCapturesTheRenderSettingsAndLaterLoadsRestoreThem)
{
    RenderSettings::Current().fog = true;
    RenderSettings::Current().fogColor = Color::RED;
    RenderSettings::Current().fogEndDistance = 70;
    ArenaPresetView& preset = MakePreset();
    EXPECT_EQ(preset.fogEndDistance, 1000);

    // The first load copies the current settings into the preset and marks it as initialized, so
    // the default fog end of 1000 gives way to 70. Later loads go the other way, and the 20 set
    // below is overwritten with 70.
    preset.Load();
    EXPECT_TRUE(preset.renderSettingsInitialized);
    EXPECT_EQ(preset.fogColor, Color::RED);

    RenderSettings::Current().fog = false;
    RenderSettings::Current().fogEndDistance = 20;
    preset.Load();
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().fogEndDistance, 70);
}

/// Calder Harbour's arena scene and presets from the game's content, under a manager that a test may also drive by
/// hand. The arena model's announcements of an activated preset are counted.
class ArenaPresetManagerTest : public GameTest
{
protected:
    ArenaPresetManagerTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        // The count runs on through a test, so a wait for the second preset has to ask for 2, not
        // 1.
        Get<ArenaModel>().arenaPresetActivated.Bind(Event<>::Listener::Unowned([this] { ++activations; }));
    }

    ArenaPresetManagerView& LoadHarbor()
    {
        Global<Scenes>().Load("Harbor");
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Harbor")->IsLoaded(); }));
        // One more frame after the load gives the scene's components a chance to start before a
        // test uses the manager. The returned reference ends with the Harbor scene.
        RunFrames(1);
        return *Global<Scenes>().FindComponent<ArenaPresetManagerView>();
    }

    static Scene* Loaded(std::string_view name)
    {
        Scene* scene = Global<Scenes>().Find(name);
        // A scene can be found while it is still loading, so being found is not enough. Callers
        // get null for both a missing and an unfinished scene.
        return scene && scene->IsLoaded() ? scene : nullptr;
    }

    static ArenaPresetView* PresetOf(std::string_view sceneName)
    {
        Scene* scene = Loaded(sceneName);
        // Null until the scene has loaded; tests that dereference the result wait for the
        // activation first.
        return scene ? ArenaPresetManagerView::LookForArenaPresetView(scene->Roots()) : nullptr;
    }

    void Enter(std::string_view preset)
    {
        // Goes through the arena model rather than the manager, so the manager has to react to the
        // model by itself.
        arena.EnterArena(static_cast<int>(ArenaType::HARBOR), *GameAccessor::GetModel<ArenaConfigModel>(), preset);
    }

    ArenaModel& arena = Get<ArenaModel>();
    int activations = 0;
};

TEST_F(ArenaPresetManagerTest, EnteringTheArenaLightsItWithTheChosenPreset)
{
    LoadHarbor();
    Enter("NIGHT");
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));

    ArenaPresetView* night = PresetOf("Harbor_Night");
    ASSERT_TRUE(night);
    EXPECT_EQ(&Global<Scenes>().Active(), Loaded("Harbor_Night"));
    EXPECT_TRUE(night->Owner().IsActiveSelf());
    EXPECT_EQ(arena.currentRenderSettings, night->renderConfig);
    // Day is first in the manager's list, yet it must not be loaded on the way to the chosen
    // preset.
    EXPECT_EQ(Loaded("Harbor_Day"), nullptr);
}

TEST_F(ArenaPresetManagerTest, AnotherArenasEntryLeavesTheManagerAlone)
{
    LoadHarbor();
    // The harbour has a preset for "DAY" too, so only the arena's id can keep the manager from
    // loading it.
    arena.EnterArena(static_cast<int>(ArenaType::DAM), *GameAccessor::GetModel<ArenaConfigModel>(), "DAY");
    RunFrames(5);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(Loaded("Harbor_Day"), nullptr);
}

TEST_F(ArenaPresetManagerTest, AnArenaAlreadyEnteredIsLitAsSoonAsItsSceneIsReady)
{
    // The arena is entered before a manager exists to hear of it. Once its scene is ready, the
    // manager has to find the current arena in the model.
    Enter("SUNSET");
    LoadHarbor();
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    EXPECT_TRUE(PresetOf("Harbor_Sunset"));
}

TEST_F(ArenaPresetManagerTest, ASecondPresetHidesTheFirstAndACachedOneIsNotLoadedAgain)
{
    ArenaPresetManagerView& manager = LoadHarbor();
    // The index is a position in the manager's scene list: 0 is day, 1 sunset and 2 night.
    manager.Load(0);
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    manager.Load(2);
    ASSERT_TRUE(RunUntil([&] { return activations == 2; }));
    EXPECT_FALSE(PresetOf("Harbor_Day")->Owner().IsActiveSelf());
    EXPECT_TRUE(PresetOf("Harbor_Night")->Owner().IsActiveSelf());

    // Taken while both presets are loaded. An unchanged count after the return to day shows that
    // the cached scene was shown again and not loaded a second time.
    const size_t sceneCount = Global<Scenes>().All().size();
    manager.Load(0);
    RunFrames(1);
    EXPECT_EQ(activations, 3) << "a cached preset needs no wait";
    EXPECT_EQ(Global<Scenes>().All().size(), sceneCount);
    EXPECT_TRUE(PresetOf("Harbor_Day")->Owner().IsActiveSelf());
    EXPECT_FALSE(PresetOf("Harbor_Night")->Owner().IsActiveSelf());
    EXPECT_EQ(arena.currentRenderSettings, PresetOf("Harbor_Day")->renderConfig);
}

TEST_F(ArenaPresetManagerTest, AnIndexPastTheListLoadsTheFirstPreset)
{
    ArenaPresetManagerView& manager = LoadHarbor();
    // Four presets have the indices 0 to 3, so the size, 4, is the first index past the end and
    // falls back to 0.
    manager.Load(static_cast<int>(manager.sceneNames.size()));
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    EXPECT_TRUE(PresetOf("Harbor_Day"));
}

TEST_F(ArenaPresetManagerTest, ANegativeIndexIsLoggedAndStillLetsTheBattleGoOn)
{
    ArenaPresetManagerView& manager = LoadHarbor();
    // A negative index does not fall back to the first preset: it logs, loads nothing and leaves
    // the render settings unset. The activation is announced all the same, or whoever waits for it
    // would not go on.
    manager.Load(-1);
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    EXPECT_EQ(console.Take("ArenaPresetManager index should be greater than 0"), 1);
    EXPECT_FALSE(arena.currentRenderSettings);
    EXPECT_EQ(Loaded("Harbor_Day"), nullptr);
}

TEST_F(ArenaPresetManagerTest, SavedRenderersArePointedAtThePresetsLightMaps)
{
    // These maps come before the preset's own and make its offset 12. Saved indices are relative
    // to the preset, so 3 becomes 15 and 1 becomes 13.
    Global<BakedLighting>().lightMaps = MakeLightMaps(12);
    auto& loose = SceneObject::Create("Loose").AddComponent<MeshRenderer>();
    auto& batched = SceneObject::Create("Batched").AddComponent<MeshRenderer>();
    batched.isPartOfStaticBatch = true;
    batched.lightMapScaleOffset = {1, 1, 0, 0};
    ArenaPresetManagerView& manager = LoadHarbor();
    const Vector4 baked{0.5f, 0.25f, 0.1f, 0.2f};
    manager.rendererInfos = {{.renderer = &loose, .lightmapIndex = 3, .lightmapOffsetScale = baked},
                             {.renderer = &batched, .lightmapIndex = 1, .lightmapOffsetScale = baked}};

    manager.Load(0);
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    EXPECT_EQ(loose.lightMapIndex, 15);
    EXPECT_EQ(loose.lightMapScaleOffset, baked);
    EXPECT_EQ(batched.lightMapIndex, 13);
    // A renderer in a static batch gets the new index but keeps its scale and offset; only the
    // loose one takes the saved value.
    EXPECT_EQ(batched.lightMapScaleOffset, Vector4(1, 1, 0, 0));
}

TEST_F(ArenaPresetManagerTest, SavingRecordsOnlyTheLightMappedRenderers)
{
    auto& mapped = SceneObject::Create("Mapped").AddComponent<MeshRenderer>();
    mapped.lightMapIndex = 2;
    mapped.lightMapScaleOffset = {2, 2, 0, 0};
    SceneObject::Create("Unmapped").AddComponent<MeshRenderer>();
    // Saving must skip this index as well as the one a new renderer starts with.
    SceneObject::Create("Excluded").AddComponent<MeshRenderer>().lightMapIndex = 65534;
    ArenaPresetManagerView& manager = LoadHarbor();

    // The index is recorded as it stands, without an offset, because a later load adds the
    // preset's. The renderers made here lie outside the Harbor scene, so the search is not limited
    // to that scene.
    manager.SaveRendererInfo();
    ASSERT_EQ(manager.rendererInfos.size(), 1u);
    EXPECT_EQ(manager.rendererInfos[0].renderer.Get(), &mapped);
    EXPECT_EQ(manager.rendererInfos[0].lightmapIndex, 2);
    EXPECT_EQ(manager.rendererInfos[0].lightmapOffsetScale, Vector4(2, 2, 0, 0));
}

TEST_F(ArenaPresetManagerTest, TheArenasSceneTakesItsPresetsAlongWhenItGoes)
{
    ArenaPresetManagerView& manager = LoadHarbor();
    manager.Load(1);
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    // Only the arena's scene is unloaded here; the preset's scene has to follow by itself. The
    // manager reference must not be used after this line.
    Global<Scenes>().Unload("Harbor");
    EXPECT_TRUE(RunUntil([] { return !Loaded("Harbor_Sunset") && !Loaded("Harbor"); }));
}

TEST_F(ArenaPresetManagerTest, EveryArenaHasItsSceneFourPresetsAndACoverOfEachSize)
{
    for (const auto& [id, config] : GameAccessor::GetModel<ArenaConfigModel>()->arenasById) {
        SCOPED_TRACE(config->scene);
        Global<Scenes>().Load(config->scene);
        ASSERT_TRUE(RunUntil([&] { return Global<Scenes>().Find(config->scene)->IsLoaded(); }));
        RunFrames(1);
        // Scenes of earlier arenas are not unloaded, so the manager is looked up inside this
        // arena's scene. A search over all scenes could return another arena's.
        const auto* manager =
            Global<Scenes>().Find(config->scene)->Find("Arena")->GetComponent<ArenaPresetManagerView>();
        ASSERT_TRUE(manager);
        ASSERT_EQ(manager->sceneNames.size(), 4u) << "one for each ArenaPresetType";
        for (const std::string& preset : manager->sceneNames) {
            // Loaded as plain scenes, without the manager, so that a preset is checked for its
            // content alone.
            Global<Scenes>().Load(preset);
            ASSERT_TRUE(RunUntil([&] { return Loaded(preset) != nullptr; }));
            EXPECT_TRUE(PresetOf(preset)) << preset;
            EXPECT_TRUE(PresetOf(preset)->renderConfig) << preset;
        }
        for (const CoverType size : {CoverType::NORMAL_NORMAL_NORMAL, CoverType::NORMAL_NORMAL_LARGE,
                                     CoverType::SMALL_NORMAL_LARGE, CoverType::NORMAL_LARGE_NORMAL}) {
            const std::vector<Ref<CoverConfig>>* covers = config->coverConfigs.Find(size);
            // A size without covers ends the test, since the loop below dereferences the list. A
            // template that fails to load is only noted, so one run can report several.
            ASSERT_TRUE(covers && !covers->empty());
            for (const Ref<CoverConfig>& cover : *covers) {
                EXPECT_TRUE(Resources::Load<Template>(cover->path)) << cover->path;
            }
        }
    }
}

class ArenaSceneViewTest : public ArenaPresetManagerTest
{
protected:
    // Hides the base fixture's method of the same name, which is why the tests spell out
    // ArenaPresetManagerTest::Enter to enter an arena.
    void Enter(BattleStateType state)
    {
        _states.push_back(New<FixedBattleState>(state));
        Get<BattleModel>().ChangeBattleState(*_states.back());
    }

    // Reads the scenery object's own flag and needs the Harbor scene to be present.
    static bool SceneryShows() { return Global<Scenes>().Find("Harbor")->Find("Arena/Scenery")->IsActiveSelf(); }

private:
    // The model receives a state by reference, so earlier states are kept until the fixture ends
    // rather than freed while the model may still refer to one.
    std::vector<Ref<FixedBattleState>> _states;
};

TEST_F(ArenaSceneViewTest, TheArenaShowsOnlyWhileABattleIsFoughtInIt)
{
    LoadHarbor();
    EXPECT_FALSE(SceneryShows()) << "out of battle";

    ArenaPresetManagerTest::Enter("DAY");
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    // The preset has been activated by now, yet outside a battle its object must be hidden
    // together with the scenery.
    Enter(BattleStateType::OUT_OF_BATTLE);
    EXPECT_FALSE(SceneryShows()) << "out of battle, though the arena is current";
    EXPECT_FALSE(PresetOf("Harbor_Day")->Owner().IsActiveSelf());

    Enter(BattleStateType::ARENA_SETUP);
    EXPECT_TRUE(SceneryShows());
    EXPECT_TRUE(PresetOf("Harbor_Day")->Owner().IsActiveSelf());

    // The battle goes on, but the model now names another arena, so the harbour's scenery has to
    // go at the next state change.
    arena.EnterArena(static_cast<int>(ArenaType::DAM), *GameAccessor::GetModel<ArenaConfigModel>(), "DAY");
    Enter(BattleStateType::SOLDIER_SETUP);
    EXPECT_FALSE(SceneryShows()) << "another arena is current";
}

TEST_F(ArenaSceneViewTest, TheIntroGathersTheArenasRenderers)
{
    LoadHarbor();
    ArenaPresetManagerTest::Enter("DAY");
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    auto& view = *Global<Scenes>().FindComponent<ArenaSceneView>();
    Enter(BattleStateType::SOLDIER_SETUP);
    EXPECT_TRUE(view.renderers.empty());

    Enter(BattleStateType::INTRO);
    const size_t all =
        Global<Scenes>().Find("Harbor")->Find("Arena/Scenery")->GetComponentsInChildren<Renderer>().size();
    // Without a lower bound, the comparison below would also pass if both sides were empty.
    EXPECT_GT(all, 10u);
    EXPECT_EQ(view.renderers.size(), all);
}

TEST_F(ArenaSceneViewTest, OrderCinematicsFilmTheArenaOnTheirLayerAndABossPutsThePresetsLightsOut)
{
    LoadHarbor();
    ArenaPresetManagerTest::Enter("DAY");
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    // The intro fills the list of renderers, the ones whose layer the cinematics change; before it
    // there is no sample to take.
    Enter(BattleStateType::INTRO);
    auto& view = *Global<Scenes>().FindComponent<ArenaSceneView>();
    ASSERT_FALSE(view.renderers.empty());
    const Handle<Renderer> sample = view.renderers.front();
    auto& cinematics = Get<BattleCinematicService>();
    const int cinematicLayer = Layer::Named("Cinematic").index;

    Get<PlayerSessionModel>().SetCinematicEnable(true);
    // The signal alone moves the renderers to the cinematic layer, with no frame in between, and
    // the camera's stop puts them back on the default one.
    cinematics.orderCinematicTriggered.Execute({}, FxType::FLASH, "camera");
    EXPECT_EQ(sample->Owner().layer, cinematicLayer);
    SceneObject& effect = SceneObject::Create("OrderEffect");
    cinematics.orderCinematicCameraStopped.Execute(effect.transform, false);
    EXPECT_EQ(sample->Owner().layer, Layer::Named("Default").index);

    // A boss entry switches off the preset's object for its duration; the stop signal must follow,
    // or the arena stays without the preset's lights.
    cinematics.soldierBossEntryCinematicStarted.Execute();
    EXPECT_FALSE(PresetOf("Harbor_Day")->Owner().IsActiveSelf());
    cinematics.soldierBossEntryCinematicStopped.Execute();
    EXPECT_TRUE(PresetOf("Harbor_Day")->Owner().IsActiveSelf());
}

TEST_F(ArenaSceneViewTest, AnOrderCinematicThatDoesNotPlayLeavesTheLayersAlone)
{
    LoadHarbor();
    ArenaPresetManagerTest::Enter("DAY");
    ASSERT_TRUE(RunUntil([&] { return activations == 1; }));
    Enter(BattleStateType::INTRO);
    auto& view = *Global<Scenes>().FindComponent<ArenaSceneView>();
    const int before = view.renderers.front()->Owner().layer;
    // Cinematics are disabled and this effect is noted as played. The trigger still fires, so the
    // view itself has to leave the layer as it was.
    Get<PlayerSessionModel>().SetCinematicEnable(false);
    BattleCinematicModel::AddFxEnumToOrderCinematicsFxEnumPlayed(FxType::FLASH);
    Get<BattleCinematicService>().orderCinematicTriggered.Execute({}, FxType::FLASH, "camera");
    EXPECT_EQ(view.renderers.front()->Owner().layer, before);
}

} // namespace
} // namespace Testing
