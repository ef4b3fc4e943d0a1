/*
 * Checks when a view's hooks run as the game context comes up, and in which application states a
 * root object is shown. A view subclass appends a word to a string in each hook, so one comparison
 * covers both which hooks ran and in what order. The fixture leaves the context for the tests to
 * create, which lets a view exist before it.
 */
#include "game/net/bridge/VantorComplientView.h"

#include "engine/scene/Scenes.h"
#include "game/flow/states/HubStates.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

class HookedView final : public VantorComplientView
{
    DECLARE_TYPE(HookedView, VantorComplientView);

public:
    // The string is held by reference and must outlive the component, whose destroy hook still
    // writes to it.
    explicit HookedView(std::string& hooks) : _hooks(hooks) {}

private:
    void OnCustomTesselReady() override { _hooks += "ready "; }
    void OnCustomViewInitialized() override { _hooks += "view "; }
    void OnCustomGameInitialized() override { _hooks += "game "; }
    void OnCustomDestroy() override { _hooks += "destroy "; }

    std::string& _hooks;
};

class VantorComplientViewTest : public Testing::GameTest
{
protected:
    VantorComplientViewTest() : GameTest(ContextStart::LATER) {}
};

TEST_F(VantorComplientViewTest, EachHookRunsOnceWheneverTheViewIsCreated)
{
    std::string shortLived;
    std::string early;
    std::string late;
    SceneObject& first = SceneObject::Create("First");
    first.AddComponent<HookedView>(shortLived);
    // Destroyed before there is a context, this view gets its destroy hook and no other.
    first.Destroy();
    RunFrames();

    SceneObject& second = SceneObject::Create("Second");
    second.AddComponent<HookedView>(early);
    EXPECT_EQ(early, "");
    CreateContext();
    EXPECT_EQ(early, "ready view ");
    // The game hook waits for the startup to finish, which is why it is absent from the string
    // just checked.
    FinishStartup();
    second.AddComponent<HookedView>(late);
    FinishStartup();
    second.Destroy();
    RunFrames();

    EXPECT_EQ(shortLived, "destroy ");
    EXPECT_EQ(early, "ready view game destroy ");
    EXPECT_EQ(late, early);
}

TEST_F(VantorComplientViewTest, ARootShowsInItsListedStatesOnly)
{
    Testing::ScratchContent content;
    content.seesEngineContent = false;
    content.Mount({{"Listed.scene.yaml", R"(
/Screen:
  ApplicationStateRootView: {root: Root, applicationStateEnum: [InboxState, SettingsState]}
  /Root:
)"}});
    CreateContext();
    const SceneObject& root = *Global<Scenes>().LoadNow("Listed").Find("Screen/Root");

    EXPECT_FALSE(root.IsActiveSelf());
    States().ChangeState<SettingsState>();
    EXPECT_TRUE(root.IsActiveSelf());
    States().ChangeState<CreditsState>();
    EXPECT_FALSE(root.IsActiveSelf());
}

} // namespace
} // namespace Halberd
