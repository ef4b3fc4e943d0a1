/*
 * Checks what a screen's scene fetches when it is started on its own: its partner scene, the game
 * context, or nothing if a context is there already. The fixture registers small scenes of one
 * object with one component, and a test starts one of them as the first and active scene. Frames
 * then run until the others appear, or for a fixed number where nothing may appear. The editor and
 * first-session flags are global, so the destructor puts them back for later tests.
 */
#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/tessel/ContextHandler.h"
#include "game/app/setup/ToolComponents.h"
#include "game/data/application/ApplicationModel.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

/// A screen's scene that a developer starts by itself, before any game context.
class SceneStart : public GameTest
{
protected:
    SceneStart() : GameTest(ContextStart::LATER)
    {
        // Doubled braces come out as single ones, and the two remaining pairs take the arguments:
        // "Loader" and "X" give {"objects": [{"name": "Loader", "components": [{"$type": "X"}]}]}.
        const auto sceneOf = [](std::string_view object, std::string_view component) {
            return fmt::format(R"({{"objects": [{{"name": "{}", "components": [{{"$type": "{}"}}]}}]}})", object,
                               component);
        };
        // Menu holds the same loader as Menu_2D, so only the scene's name can make the difference
        // between them.
        AddResources({
            {"Menu_2D.scene", sceneOf("Loader", "ContextLoaderDebugComponent")},
            {"Menu_3D.scene", sceneOf("SceneLoader", "Loader2DSceneDebugComponent")},
            {"Menu.scene", sceneOf("Loader", "ContextLoaderDebugComponent")},
            {"HubContext.scene", sceneOf("Context", "GameContextProxy")},
        });
    }

    ~SceneStart() override
    {
        Global<SharedSymbols>().IS_IN_EDITOR = false;
        Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = false;
        ApplicationModel::SetFirstSceneLaunch(false);
    }

    /// As `--scene` starts it: the first scene, and the active one.
    static void Start(std::string_view name)
    {
        Scene& scene = Global<Scenes>().LoadNow(name);
        Global<Scenes>().SetActive(scene);
    }

    static ContextLoaderDebugComponent& Loader(std::string_view scene)
    {
        // Works only for a loaded scene with an object named "Loader"; in Menu_3D the object has
        // another name.
        return Global<Scenes>().Find(scene)->Find("Loader")->RequireComponent<ContextLoaderDebugComponent>();
    }

    static bool IsLoaded(std::string_view scene) { return Global<Scenes>().Find(scene) != nullptr; }
};

TEST_F(SceneStart, AScreensTwoDimensionalSceneBringsItsRoomAndTheGameContext)
{
    Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = true;
    // Read before the start, which changes the answer.
    const bool wasFirstSession = ApplicationModel::IsFirstSession();
    Start("Menu_2D");
    ASSERT_TRUE(RunUntil([] { return Loader("Menu_2D").Context() != nullptr; }));
    // No more frames run from here: both scenes must be there by the time the loader has its
    // context.
    EXPECT_TRUE(IsLoaded("Menu_3D"));
    EXPECT_TRUE(IsLoaded(SceneHelper::HUB_CONTEXT_SCENE_NAME));
    EXPECT_EQ(Loader("Menu_2D").Context(), Tessel::ContextHandler::GetInstance().CurrentContext());
    // A name that the scene table does not know leads to no scene and no state.
    EXPECT_FALSE(Loader("Menu_2D").CurrentScene());
    EXPECT_EQ(Loader("Menu_2D").CurrentApplicationStateType(), nullptr);
    // Such a run is nobody's first session, whatever the profile says.
    EXPECT_TRUE(wasFirstSession);
    EXPECT_FALSE(ApplicationModel::IsFirstSession());
}

TEST_F(SceneStart, ASceneWithoutAMarkOnlyBringsTheGameContext)
{
    Start("Menu");
    ASSERT_TRUE(RunUntil([] { return Loader("Menu").Context() != nullptr; }));
    EXPECT_FALSE(IsLoaded("Menu_3D"));
    EXPECT_FALSE(IsLoaded("Menu_2D"));
}

/// As in the game, where the context came first.
TEST_F(SceneStart, WithAContextThereTheLoaderDoesNothing)
{
    CreateContext();
    Start("Menu_2D");
    // An absence cannot be waited for, so a fixed number of frames gives the loader its chance to
    // act.
    RunFrames(10);
    EXPECT_FALSE(IsLoaded("Menu_3D"));
    EXPECT_FALSE(IsLoaded(SceneHelper::HUB_CONTEXT_SCENE_NAME));
    EXPECT_EQ(Loader("Menu_2D").Context(), nullptr);
}

TEST_F(SceneStart, AThreeDimensionalSceneBringsItsScreenOnlyInTheEditor)
{
    Start("Menu_3D");
    RunFrames(5);
    EXPECT_FALSE(IsLoaded("Menu_2D"));

    Global<Scenes>().Unload("Menu_3D");
    RunFrames(2);
    // The flag is set before the scene starts again, so that a new loader component runs with it
    // from the beginning.
    Global<SharedSymbols>().IS_IN_EDITOR = true;
    Start("Menu_3D");
    EXPECT_TRUE(RunUntil([] { return IsLoaded("Menu_2D"); }));
}

} // namespace
} // namespace Testing
