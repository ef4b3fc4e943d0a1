/*
 * Launches short texts at the indicator manager and checks when they join into one number, when
 * they replace it and when they disappear. The template must be set before a launch, which the
 * fixture's constructor sees to; results are read back from the components below the manager's
 * owner.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "game/ui/battle/numbers/TextIndicatorComponents.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A manager of the game's text indicators.
class TextIndicatorTest : public GameTest
{
protected:
    TextIndicatorTest()
    {
        FinishStartup();
        manager.TextIndicatorTemplate = Resources::Require<Template>("UI/Battle/TextIndicator");
        RunFrames(1);
    }

    std::vector<TextIndicatorComponent*> Shown() const
    {
        return manager.Owner().GetComponentsInChildren<TextIndicatorComponent>();
    }

    TextIndicatorManagerComponent& manager =
        SceneObject::Create("Indicators").AddComponent<TextIndicatorManagerComponent>();
};

TEST_F(TextIndicatorTest, NumbersInOneColourAddUpWhileTheyComeCloseTogether)
{
    manager.Launch("12", Color::WHITE);
    RunSeconds(0.2);
    manager.Launch("30", Color::WHITE);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->text()->GetText(), "42");
    manager.Launch("HIT", Color::WHITE);
    EXPECT_EQ(Shown()[0]->text()->GetText(), "HIT") << "a word replaces the sum";

    manager.Launch("5", Color(1, 0, 0, 1));
    EXPECT_EQ(Shown().size(), 2u) << "another colour starts another";
    // Half a second is past the time in which numbers add up, while the 0.2 s used above is within
    // it, so 7 starts afresh instead of making 12.
    RunSeconds(0.5);
    manager.Launch("7", Color(1, 0, 0, 1));
    EXPECT_EQ(Shown().back()->text()->GetText(), "7") << "too late to add to the last";
    RunSeconds(1);
    EXPECT_TRUE(Shown().empty()) << "each goes once its time has run";
}

} // namespace
} // namespace Testing
