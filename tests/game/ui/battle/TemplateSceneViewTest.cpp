/*
 * Checks that a template scene's view offers the covers of the AI world to the battle by sending a
 * register event for each. A probe context listens for that event and notes the cover's index in a
 * list, which the tests compare with the spots they added. Covers can be there before the view
 * starts, arrive with a new spot or be added later to a spot that had none. The probe must be
 * listening before the view starts, or the first covers would go unnoticed.
 */
#include "game/ui/battle/TemplateSceneView.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "framework/tessel/AbstractContext.h"
#include "framework/tessel/AbstractController.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/flow/events/BattleEvents.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

// Lies outside the fixture because the context creates the controller, which leaves the test no
// instance to ask.
std::vector<int> registeredCoverIndexes;

/// Notes the index of every cover offered to the battle.
class CoverProbeController final : public Tessel::AbstractController
{
    DECLARE_TYPE(CoverProbeController, AbstractController);

    void Execute() override
    {
        const auto* cover = Cast<CoverSmartObjectComponent>(GetEvent<RegisterCoverEvent>()->cover);
        registeredCoverIndexes.push_back(cover->coverIndex());
    }
};

class CoverProbeContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(CoverProbeContext, AbstractContext);

    void Bind() override { BindController<CoverProbeController>(RegisterCoverEvent::REGISTER_COVER); }
};

/// A template scene whose covers the AI world of layer 0 holds, some before the view starts and some after.
class TemplateSceneViewTest : public GameTest
{
protected:
    TemplateSceneViewTest()
    {
        // The list outlives a single test, so it is emptied before the probe starts to listen.
        registeredCoverIndexes.clear();
        probe->Setup();
        probe->ContextInitializationComplete();
        Quillon::EnvironmentManager::Instance().AddEnvironment(0, world);
    }

    ~TemplateSceneViewTest() override
    {
        probe->Destroy();
        Quillon::EnvironmentManager::Instance().Dispose();
    }

    // The cover goes onto the spot before the spot enters the world, so a view that hears of the
    // spot finds the cover there. Without an index the spot stays bare.
    Ref<Quillon::SmartObject> AddSpot(const std::string& layer, std::optional<int> coverIndex)
    {
        const auto spot = New<Quillon::SmartObject>("Spot", layer, 0.5f, nullptr);
        if (coverIndex) {
            AddCover(*spot, *coverIndex);
        }
        world->AddSmartObject(spot);
        return spot;
    }

    static void AddCover(Quillon::SmartObject& spot, int coverIndex)
    {
        spot.AddComponent(New<CoverSmartObjectComponent>(spot, CoverAnimationEnum::Default, coverIndex));
    }

    SceneObject& StartView()
    {
        SceneObject& view = SceneObject::Create("Template");
        view.AddComponent<TemplateSceneView>();
        // Gives the view its first frames, in which it starts and offers the covers already in the
        // world.
        RunFrames(2);
        return view;
    }

    Ref<CoverProbeContext> probe = New<CoverProbeContext>();
    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
};

TEST_F(TemplateSceneViewTest, EveryCoverIsOfferedOnceWhenItsComponentIsThere)
{
    AddSpot("Cover", 1);
    AddSpot("OutOfCover", std::nullopt);
    const Ref<Quillon::SmartObject> late = AddSpot("Cover", std::nullopt);
    StartView();
    // Of the three spots only the first has a cover component, so the bare spot on the same layer
    // is passed over for now.
    EXPECT_EQ(registeredCoverIndexes, std::vector<int>{1});

    // Spot 2 is offered as it enters the world and the late spot once its component arrives. Spot
    // 4 is not offered: the layer's name is matched with its capital letter.
    AddSpot("Cover", 2);
    AddCover(*late, 3);
    AddSpot("cover", 4);
    EXPECT_EQ(registeredCoverIndexes, (std::vector<int>{1, 2, 3}));
}

TEST_F(TemplateSceneViewTest, AViewThatIsGoneHearsNothingMore)
{
    const Ref<Quillon::SmartObject> late = AddSpot("Cover", std::nullopt);
    // The frame after the destruction lets it finish. The probe still listens, so an empty list
    // shows that the view itself has gone silent, both for new spots and for late components.
    StartView().Destroy();
    RunFrames();

    AddSpot("Cover", 2);
    AddCover(*late, 3);
    EXPECT_TRUE(registeredCoverIndexes.empty());
}

} // namespace
} // namespace Testing
