/*
 * Runs a tiny shop through launch, purchase, saving and restoring, with one class for each role.
 * The entry component sets up the game when the scene starts, and the context proxy in the same
 * scene connects the view's events to their controller. An event is handled at once, while the
 * command it leads to waits for the next frame, so the tests run frames between a pick and its
 * result. The journal records the order in which the roles are reached.
 */
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "framework/data/StateModel.h"
#include "framework/game/Game.h"
#include "framework/game/Service.h"
#include "framework/tessel/AbstractContextProxy.h"
#include "framework/tessel/AbstractView.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"
#include "support/framework/Journal.h"
#include "support/framework/TestPopups.h"

// A whole application in small, on both frameworks: a view's event reaches a controller, whose command reaches a
// service, which changes a model and the state, whose entry opens a popup.
namespace Testing {
namespace {

constexpr char SAVE_KEY[] = "Save";

class BasketModel final : public StateModel
{
    DECLARE_TYPE(BasketModel, StateModel);

public:
    static void Describe(TypeBuilder<BasketModel>& type)
    {
        // The mark puts the list into the stored data, from which the second process gets its
        // basket back.
        type.Field("itemIds", &BasketModel::itemIds).Mark(StoredField());
    }

    void Reset() override { itemIds.clear(); }

    std::vector<int> itemIds;
};

class ItemContext final : public StateContextData
{
    DECLARE_TYPE(ItemContext, StateContextData);

public:
    // Describing the field lets the item survive in the saved history, where the state's context
    // is written and read back.
    static void Describe(TypeBuilder<ItemContext>& type) { type.Field("itemId", &ItemContext::itemId); }

    explicit ItemContext(int id = 0) : itemId(id) {}

    int itemId;
};

class ShelfState final : public StateController
{
    DECLARE_TYPE(ShelfState, StateController);

public:
    // The mark by which SetLaunchState finds the state to begin with.
    static void Describe(TypeBuilder<ShelfState>& type) { type.Mark(LaunchState()); }

private:
    void OnEnter() override { Journal::Note("shelf"); }
};

class ReceiptState final : public StateController
{
    DECLARE_TYPE(ReceiptState, StateController);

public:
    static void Describe(TypeBuilder<ReceiptState>& type) { type.Mark(StateContextProvider::Of<ItemContext>()); }

private:
    // The item comes from the context given with the state change, so item 7 opens a popup called
    // "item7". The same happens when a saved state is restored.
    void OnEnter() override { NoticePopup::Open("item" + std::to_string(TryGetContext<ItemContext>()->itemId)); }
};

struct BuyCommand : Command
{
    int itemId = 0;

    // Commands compare by their item. Two picks of the same item within a frame are two events but
    // lead to one handled command.
    bool operator==(const BuyCommand&) const = default;
};

class TillService final : public Service
{
    DECLARE_TYPE(TillService, Service);

public:
    TillService() { BindCommand(&TillService::OnBuy); }

private:
    void OnBuy(const BuyCommand& command)
    {
        Journal::Note("command");
        // The basket is changed before the state, so a state being entered already finds the new
        // item in it.
        GetModel<BasketModel>()->itemIds.push_back(command.itemId);
        StateMachine().ChangeState<ReceiptState>(New<ItemContext>(command.itemId));
    }
};

struct ShopSetup final : BaseGameSetup
{
    TypeList Models() const override { return TypesOf<BasketModel>(); }
    TypeList Services() const override { return TypesOf<TillService>(); }
    TypeList States() const override { return TypesOf<ShelfState, ReceiptState>(); }
};

class ShopEntry final : public Component
{
    DECLARE_TYPE(ShopEntry, Component);

    void OnStart() override
    {
        // The setup creates the states, so it has to come before the launch state is set.
        Game::Instance().Setup(ShopSetup());
        Game::Instance().stateMachine.SetLaunchState();
    }
};

class ItemEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ItemEvent, TesselEvent);

public:
    static constexpr Tessel::EventId PICK = "ItemEvent.PICK";

    ItemEvent(int id, int itemId) : TesselEvent(id), itemId(itemId) {}

    int itemId;
};

class PickItemController final : public Tessel::AbstractController
{
    void Execute() override
    {
        Journal::Note("event");
        // Just passes the item on. The command is queued, and the service sees it when a frame
        // runs.
        GameAccessor::Dispatch(BuyCommand{.itemId = GetEvent<ItemEvent>()->itemId});
    }
};

class ShopContext final : public Tessel::AbstractContext
{
    void Bind() override { BindController<PickItemController>(ItemEvent::PICK); }
    void DispatchStartEvents() override { Journal::Note("context"); }
};

class ShopContextProxy final : public Tessel::AbstractContextProxy
{
    DECLARE_TYPE(ShopContextProxy, AbstractContextProxy);

    Ref<Tessel::AbstractContext> CreateContext() override { return New<ShopContext>(); }
};

class ShelfView final : public Tessel::AbstractView
{
    DECLARE_TYPE(ShelfView, AbstractView);

public:
    // The field is filled from the scene's content; the tests expect 7 there, not the default of
    // zero.
    static void Describe(TypeBuilder<ShelfView>& type) { type.Field("itemId", &ShelfView::_itemId); }

    void Pick() { GetDispatcher().Dispatch(New<ItemEvent>(ItemEvent::PICK, _itemId)); }

private:
    int _itemId = 0;
};

class ShopApplicationTest : public EngineTest, public GameAccessor
{
protected:
    void Launch()
    {
        // The scene's components are created by their types, so these must be registered before it
        // is loaded.
        RegisterTestPopups(Global<TypeRegistry>());
        Global<TypeRegistry>().Add<ShopEntry, ShopContextProxy, ShelfView>();
        MountTestContent("shop");
        // Keeps the preferences in the fixture's temporary folder, where a child process and its
        // parent can both reach them.
        SetGlobal<Preferences>(std::make_unique<Preferences>(profile / "preferences.json"));
        Global<Scenes>().LoadNow("Entry");
        RunFrames();
    }

    static void Pick() { Global<Scenes>().FindComponent<ShelfView>()->Pick(); }

    [[noreturn]] void BuySaveAndExit()
    {
        Launch();
        Pick();
        RunFrames();
        Global<Preferences>().SetString(SAVE_KEY, Game::Instance().data.Store());
        Global<Preferences>().Save();
        // Ends the process without running destructors, so the temporary folder and the saved file
        // are left for the parent to read.
        std::_Exit(EXIT_SUCCESS);
    }

    TemporaryFolder profile;
};

TEST_F(ShopApplicationTest, AnEventBecomesACommandAStateAndAPopup)
{
    Launch();
    EXPECT_EQ(Journal::Take(), "context shelf");

    Pick();
    Pick();
    // Both events have reached the controller, but no command has been handled yet.
    EXPECT_EQ(Journal::Take(), "event event");
    RunFrames();
    EXPECT_EQ(Journal::Take(), "command ?.show item7.init");
    EXPECT_TRUE(StateMachine().IsCurrentState<ReceiptState>());
}

TEST_F(ShopApplicationTest, ASecondProcessComesBackToTheSavedState)
{
    // The purchase happens in a child process. This process has no basket or state of its own yet,
    // so what it finds later must come from the file.
    ASSERT_EXIT(BuySaveAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "");

    Launch();
    // The launch enters the shelf first; restoring then enters the saved receipt state, which
    // opens its popup again.
    Game::Instance().data.Restore(Global<Preferences>().GetString(SAVE_KEY));
    EXPECT_EQ(Journal::Take(), "context shelf ?.show item7.init");
    EXPECT_EQ(GetModel<BasketModel>()->itemIds, std::vector{7});
    // The history came back as well, shelf then receipt, which is why the next step can go back to
    // the shelf.
    EXPECT_EQ(StateMachine().GetHistory().size(), 2u);

    EXPECT_TRUE(StateMachine().TryRestoreState());
    EXPECT_TRUE(StateMachine().IsCurrentState<ShelfState>());
}

TEST_F(ShopApplicationTest, APopupsListenerMayDestroyTheSceneAndResetTheGame)
{
    Launch();
    Pick();
    RunFrames();
    Popup().CurrentPopup()->hideStarted.Add([](IPopup&) {
        // The pick has to come first, because it looks up the view in the scene that the next line
        // destroys.
        Pick();
        Global<Scenes>().DestroyAll();
        Game::Instance().Reset();
    });
    // The listener runs inside this call, so the popup has its scene and its game taken away while
    // it is closing.
    Popup().CurrentPopup()->Close();
    RunFrames(2);
    EXPECT_FALSE(Popup().IsShowingPopup());
    // The reset empties the basket and drops the command of the last pick, which would otherwise
    // have put an item back.
    EXPECT_TRUE(GetModel<BasketModel>()->itemIds.empty());
}

} // namespace
} // namespace Testing
