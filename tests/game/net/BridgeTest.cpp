/*
 * Checks when the two bridge services pass on the notices that the tessel side is ready and that
 * the game is initialized, and what a caller gets when it belongs to no context. The fixture
 * creates the global models first, then the service; StartContext adds a listening service and
 * Announce gives both notices. Services write to the shared Journal, whose Take also empties it,
 * so a later Take shows just what came since.
 */
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "framework/tessel/ContextHandler.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/VantorComplientStateModel.h"
#include "game/net/bridge/TesselStateService.h"
#include "game/net/bridge/VantorComplientService.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

namespace Halberd {
namespace {

using Tessel::ModelState;
using Testing::Journal;

class NotingService final : public VantorComplientService
{
    DECLARE_TYPE(NotingService, VantorComplientService);

    void OnCustomTesselReady() override { Journal::Note("tessel"); }
    void OnCustomGameInitialized() override { Journal::Note("game"); }
};

class SharedModel final : public VantorComplientStateModel
{
    DECLARE_TYPE(SharedModel, VantorComplientStateModel);
};

class BridgeTest : public Testing::EngineTest, public GameAccessor
{
protected:
    BridgeTest()
    {
        game.models.CreateModels(TypesOf<TesselStateModel, GameInitModel, SharedModel>());
        game.services.CreateService<TesselStateService>();
    }

    static Ref<Tessel::AbstractContext> StartContext()
    {
        const auto context = New<Tessel::AbstractContext>();
        context->BindService<NotingService>();
        context->Setup();
        context->ContextInitializationComplete();
        return context;
    }

    // The command is dispatched and frames run before the model is set, which is why the expected
    // text has "tessel" ahead of "game".
    void Announce()
    {
        Dispatch(FireTesselReadyCommand());
        RunFrames();
        GetModel<GameInitModel>()->SetInitialized(true);
    }

    Game& game = Game::Instance();
};

TEST_F(BridgeTest, AServiceHearsEachNoticeOnceWheneverItStarts)
{
    const auto early = StartContext();
    EXPECT_EQ(Journal::Take(), "");
    Announce();
    Announce();
    EXPECT_EQ(Journal::Take(), "tessel game");

    // The early service is still alive here, so a single "tessel game" means the late one caught
    // up at its start and the early one was not told again.
    const auto late = StartContext();
    EXPECT_EQ(Journal::Take(), "tessel game");
}

TEST_F(BridgeTest, ADestroyedServiceHearsNothingEvenIfItIsKept)
{
    const auto context = StartContext();
    // The strong reference keeps the service alive past Destroy, so its silence comes from the
    // teardown and not from its deletion.
    const Ref<NotingService> service = GetTesselService<NotingService>().Lock();
    context->Destroy();
    Announce();
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(BridgeTest, WithoutAContextOnlyGlobalModelsAreFound)
{
    const NotingService caller;
    EXPECT_FALSE(GetTesselModel<SharedModel>(&caller));
    caller.Dispatch(New<Tessel::TesselEvent>(1));
    // Take counts the matching lines and removes them, which lets the last check expect an empty
    // console.
    EXPECT_EQ(console.Take("SharedModel model in NotingService."), 1);
    EXPECT_EQ(console.Take("dispatch tessel event Tessel::TesselEvent in NotingService."), 1);

    Tessel::ContextHandler::GetInstance().models.models.push_back(GetModel<SharedModel>().Lock());
    EXPECT_EQ(GetTesselModel<SharedModel>(&caller), GetModel<SharedModel>());
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(BridgeTest, ASoftRestartSilentlyMakesASharedModelWaitAgain)
{
    const Handle<SharedModel> model = GetModel<SharedModel>();
    model->SetState(ModelState::READY);
    // Bound after the first READY, so the Journal could only hold changes made by the reset or by
    // the second SetState.
    model->stateChanged.Bind([](ModelState) { Journal::Note("changed"); });
    game.Reset();
    EXPECT_EQ(model->State(), ModelState::INITALIZE);
    model->SetState(ModelState::READY);
    EXPECT_EQ(Journal::Take(), "");
}

} // namespace
} // namespace Halberd
