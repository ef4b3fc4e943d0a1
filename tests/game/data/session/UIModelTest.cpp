/*
 * Checks how UI elements that register under a name are handed to code waiting for them, and how
 * several blocking reasons combine into one input lock. The fixture puts one marker in the scene,
 * and `Wait` turns both outcomes of a wait into journal notes. A test then runs the clock,
 * registers the marker and reads the notes in the order they came. Taking the journal empties it,
 * so each expectation covers just what happened since the one before.
 */
#include "game/data/session/UIModel.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/data/session/PlayerSessionModel.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

namespace Halberd {
namespace {

using Testing::Journal;

class Marker final : public Component, public ITutorialElement
{
    DECLARE_TYPE(Marker, Component);

public:
    bool IsObsolete() const override { return isObsolete; }
    Handle<UIComponent> targetButton() const override { return nullptr; }
    // The qualified call matters: a plain `Owner()` would call this override again and never
    // return.
    SceneObject& Owner() const override { return Component::Owner(); }

    bool isObsolete = false;
};

class UIModelTest : public Testing::EngineTest
{
protected:
    void Wait(const std::string& name)
    {
        const auto found = [](const std::string& key, Handle<ITutorialElement>) { Journal::Note("found:" + key); };
        const auto missed = [](const std::string& key) { Journal::Note("missed:" + key); };
        ui.WaitElement(name, &session, found, missed);
    }

    SceneObject& object = SceneObject::Create("Button");
    // Members are built in the order of declaration, so `object` has to stay above `marker`.
    Marker& marker = object.AddComponent<Marker>();
    PlayerSessionModel session;
    UIModel ui;
};

TEST_F(UIModelTest, EachWaitEndsWithItsElementOrItsOwnTimeOut)
{
    Wait("a");
    Wait("b");
    RunSeconds(10);
    ui.UpdateView("a", &marker);
    // The element is already registered, so this second wait is answered without another
    // `UpdateView`.
    Wait("a");
    EXPECT_EQ(Journal::Take(), "found:a found:a");

    // 10 + 19 seconds is still inside the limit and 31 is past it. Registering `b` after that adds
    // no late "found:b".
    RunSeconds(19);
    EXPECT_EQ(Journal::Take(), "");
    RunSeconds(2);
    ui.UpdateView("b", &marker);
    EXPECT_EQ(Journal::Take(), "missed:b");
    EXPECT_EQ(console.Take("Waited to much for element b (at frame"), 1);
}

TEST_F(UIModelTest, AnObsoleteElementIsWaitedOut)
{
    marker.isObsolete = true;
    ui.UpdateView("a", &marker);
    Wait("a");
    EXPECT_EQ(Journal::Take(), "");

    marker.isObsolete = false;
    // The obsolete marker was registered but not handed over. Once the flag is cleared the pending
    // wait finds it without a new registration.
    RunSeconds(31);
    EXPECT_EQ(Journal::Take(), "found:a");
}

TEST_F(UIModelTest, ACeremonyLiftsTheTimeLimit)
{
    session.isPlayingGachaSequence = true;
    Wait("a");
    RunSeconds(31);
    ui.UpdateView("a", &marker);
    EXPECT_EQ(Journal::Take(), "found:a");
}

TEST_F(UIModelTest, FindsAHiddenElementThatCannotRegister)
{
    Global<SharedSymbols>().IS_TUTORIAL_ENABLED = false;
    ui.UpdateView("a", &marker);
    EXPECT_FALSE(ui.GetElement("a"));

    marker.prefix = "a";
    // The static search goes by `prefix` and must reach inactive objects too.
    object.SetActive(false);
    EXPECT_EQ(UIModel::LookForExistingElement("a").Get(), &marker);
    EXPECT_FALSE(UIModel::LookForExistingElement("b"));
}

TEST_F(UIModelTest, InputStaysBlockedWhileAnyReasonHolds)
{
    ui.shouldBlockAllUIChanged.Bind([](bool isBlocked) { Journal::Note(isBlocked ? "blocked" : "free"); });
    ui.SetInGameLoadingDisplayed(true);
    ui.BlockUI(BlockAllUIReason::Tutorial);
    ui.BlockUI(BlockAllUIReason::Tutorial);
    ui.SetInGameLoadingDisplayed(false);
    ui.TryRemoveBlockUI(BlockAllUIReason::Tutorial);
    // One note per call, even when the state stays the same. Tutorial was added twice but a single
    // removal frees the input, so reasons are held as a set and not counted.
    EXPECT_EQ(Journal::Take(), "blocked blocked blocked blocked free");
}

} // namespace
} // namespace Halberd
