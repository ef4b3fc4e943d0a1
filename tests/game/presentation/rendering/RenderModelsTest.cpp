/*
 * Checks two render models on their own, through a Recorder bound to their signals, and then the
 * canvas layers within a running game. The canvases are registered and masked by dispatched
 * commands, and a frame passes before each look at IsEnabled(). CanvasModel is read at the end to
 * see which masks a roll back leaves behind.
 */
#include "engine/ui/canvas/Canvas.h"
#include "game/presentation/registries/CanvasCommands.h"
#include "game/presentation/rendering/CanvasModel.h"
#include "game/presentation/rendering/DynamicResolutionModel.h"
#include "game/presentation/rendering/RenderSettingsModel.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// Notes what it hears, in order.
class Recorder final : public Object
{
public:
    void Updating() { heard.push_back("updating"); }
    void Updated() { heard.push_back("updated"); }
    void ScaleChanged(float scale) { heard.push_back(std::to_string(scale)); }

    std::vector<std::string> heard;
};

TEST(RenderModelsTest, EveryWriteOfTheConfigurationAnnouncesBothSteps)
{
    const auto model = New<RenderSettingsModel>();
    const auto recorder = New<Recorder>();
    model->updatingRenderSettings.Bind({recorder.Get(), &Recorder::Updating});
    model->updatedRenderSettings.Bind({recorder.Get(), &Recorder::Updated});
    const auto config = New<RenderConfig>();
    model->SetCurrentConfig(config);
    // The same configuration is written again on purpose: the model does not compare it with the
    // old one, so listeners hear a second pair of steps.
    model->SetCurrentConfig(config);
    EXPECT_EQ(model->CurrentConfig(), config);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"updating", "updated", "updating", "updated"}));
}

TEST(RenderModelsTest, TheResolutionScaleTellsOnlyOfChangesAndItsResetOfNothing)
{
    const auto model = New<DynamicResolutionModel>();
    const auto recorder = New<Recorder>();
    model->resolutionScaleChanged.Bind({recorder.Get(), &Recorder::ScaleChanged});
    EXPECT_EQ(model->ResolutionScale(), 1);
    model->SetResolutionScale(0.8f);
    model->SetResolutionScale(0.8f);
    model->Reset();
    EXPECT_EQ(model->ResolutionScale(), 1);
    // One entry for three writes: 1 to 0.8 is told, 0.8 to 0.8 is not, and neither is the return
    // to 1. A listener that keeps the scale must therefore read it again after a reset.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{std::to_string(0.8f)});
}

class CanvasLayersTest : public GameTest
{
protected:
    static Canvas& Register(CanvasLayer layer)
    {
        Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
        GameAccessor::Dispatch(RegisterCanvasCommand{.canvas = &canvas, .layerMask = layer});
        return canvas;
    }

    static void SetMask(CanvasLayer mask) { GameAccessor::Dispatch(SetCanvasesMaskCommand{.mask = mask}); }
};

TEST_F(CanvasLayersTest, TutorialCanvasesStayEnabledAndPopUpsFollowTheirBit)
{
    Canvas& tutorial = Register(CanvasLayer::TUTORIAL);
    Canvas& popUp = Register(CanvasLayer::POP_UP);
    RunFrames(1);
    EXPECT_EQ(GameAccessor::GetModel<CanvasModel>()->currentMask, CanvasLayer::UI);
    EXPECT_TRUE(tutorial.IsEnabled());
    // The mask at the start is UI alone. Neither canvas has its bit in it, but only the pop-up is
    // switched off.
    EXPECT_FALSE(popUp.IsEnabled());

    // A mask replaces the one before rather than adding to it, so UI has to be named again to stay
    // in.
    SetMask(CanvasLayer::UI | CanvasLayer::POP_UP);
    RunFrames(1);
    EXPECT_TRUE(popUp.IsEnabled());
    SetMask(CanvasLayer::CINEMATIC);
    RunFrames(1);
    EXPECT_FALSE(popUp.IsEnabled());
    EXPECT_TRUE(tutorial.IsEnabled());

    GameAccessor::Dispatch(RollBackCanvasesMaskCommand{});
    RunFrames(1);
    EXPECT_TRUE(popUp.IsEnabled()) << "back to the mask before";
    const CanvasModel& model = *GameAccessor::GetModel<CanvasModel>();
    EXPECT_EQ(model.currentMask, CanvasLayer::UI | CanvasLayer::POP_UP);
    // The masks went from UI to UI | POP_UP to CINEMATIC. The roll back makes UI | POP_UP current
    // again and leaves UI as the one before it, so CINEMATIC is dropped and not kept as a mask to
    // return to.
    EXPECT_EQ(model.prevMask, CanvasLayer::UI);
    EXPECT_EQ(model.GetCanvasInfo(&popUp)->layerMask, CanvasLayer::POP_UP);
}

} // namespace
} // namespace Testing
