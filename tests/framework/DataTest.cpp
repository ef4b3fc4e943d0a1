/*
 * Tests how JSON answers reach models and services, and how models are stored. Synchronize matches
 * the top-level members of an answer to bound types: PlayerModel is updated in place, while a
 * Purchase is built anew and handed to PurchaseService. Marks on the fields decide what takes
 * part: SyncedField for answers, StoredField for the stored state. Values are converted leniently,
 * and one that can't be converted is reported without stopping the rest.
 */
#include "framework/data/ConvertingReader.h"
#include "framework/data/StateModel.h"
#include "framework/game/Game.h"
#include "framework/game/Service.h"
#include "support/Throws.h"
#include "support/engine/EngineTest.h"
#include "support/framework/Journal.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using testing::ElementsAre;
using Testing::Journal;
using testing::StartsWith;

enum class Badge
{
    INBOX,
    STORE
};
// These names become the keys of a stored map, as "STORE" does in the test of Store.
ENUM_NAMES(Badge, INBOX, STORE)

struct Guild
{
    static void Describe(TypeBuilder<Guild>& type)
    {
        type.Field("name", &Guild::name);
        type.Field("id", &Guild::id);
    }

    std::string name;
    uint32_t id = 0;
};

class PlayerModel final : public StateModel
{
    DECLARE_TYPE(PlayerModel, StateModel);

public:
    static void Describe(TypeBuilder<PlayerModel>& type)
    {
        // The key of this model in an answer. BadgeModel has no such mark and goes by its class
        // name.
        type.Mark(DataBinding{"player"});
        type.Field("username", &PlayerModel::username).Mark(SyncedField());
        type.Field("ranks", &PlayerModel::ranks).Mark(SyncedField());
        type.Field("guild", &PlayerModel::guild).Mark(SyncedField());
        type.Field("level", &PlayerModel::level).Mark(SyncedField());
        // Without a mark, the field is left alone even when an answer names it.
        type.Field("secret", &PlayerModel::secret);
    }

    void Reset() override {}

    // Being optional, it accepts null, which is a conversion error for the plain int level.
    std::optional<std::string> username = "nobody";
    std::vector<int> ranks = {7};
    Guild guild = {"Old", 1};
    int level = 1;
    int secret = 0;
};

class BadgeModel final : public StateModel
{
    DECLARE_TYPE(BadgeModel, StateModel);

public:
    static void Describe(TypeBuilder<BadgeModel>& type)
    {
        type.Field("counts", &BadgeModel::counts).Mark(StoredField());
    }

    void Reset() override {}

    OrderedMap<Badge, int> counts;
};

class Purchase final : public Object
{
    DECLARE_TYPE(Purchase, Object);

public:
    static void Describe(TypeBuilder<Purchase>& type)
    {
        // The dot is part of one flat key, not a path into nested objects.
        type.Mark(DataBinding{"offer.inApp"});
        type.Field("price", &Purchase::price).Mark(SyncedField());
    }

    std::optional<int> price;
};

class PurchaseService final : public Service
{
    DECLARE_TYPE(PurchaseService, Service);

public:
    PurchaseService() { BindData(&PurchaseService::OnPurchase); }

    // The request is the second argument of Synchronize, and may be null.
    void OnPurchase(Ref<Purchase> purchase, Object* request)
    {
        purchases.push_back(purchase);
        lastRequest = request;
    }

    std::vector<Ref<Purchase>> purchases;
    Handle<Object> lastRequest;
};

class DataTest : public Testing::EngineTest
{
protected:
    // Must stay the first member, since the ones below are initialized through it.
    Game& game = Game::Instance();
    PlayerModel& player = game.models.CreateModel<PlayerModel>();
    BadgeModel& badges = game.models.CreateModel<BadgeModel>();
    PurchaseService& service = game.services.CreateService<PurchaseService>();
};

TEST_F(DataTest, AnAnswerReplacesTheSyncedMembersThatItNames)
{
    player.onModelSynchronized.Add([](Object*) { Journal::Note("synced"); });
    // The string "12" becomes the number 12, and ranks, not named, stays as it was. The guild is
    // replaced as a whole, so its missing name turns empty instead of staying "Old".
    game.data.Synchronize(
        R"({"other": 1, "player": {"username": null, "level": "12", "guild": {"id": 3181971283}, "secret": 5}})",
        nullptr);
    EXPECT_EQ(Journal::Take(), "synced");
    EXPECT_EQ(player.secret, 0);
    EXPECT_EQ(game.data.MakeSyncMockup(), R"({"player":{"username":null,"ranks":[7],"guild":{"name":"",)"
                                          R"("id":3181971283},"level":12},"offer.inApp":{"price":null}})");
}

TEST_F(DataTest, AMemberThatDoesNotConvertKeepsItsWholeOldValue)
{
    // Three members fail: "x" is no number, -1 doesn't fit an unsigned id, and level can't be
    // null. Nothing of them is kept, neither the 1 in ranks nor the name "New", yet username after
    // them is still applied.
    game.data.Synchronize(
        R"({"player": {"ranks": [1, "x"], "guild": {"name": "New", "id": -1}, "level": null, "username": "Ada"}})",
        nullptr);
    EXPECT_EQ(console.Take("Failed to parse player."), 3);
    EXPECT_THAT(player.ranks, ElementsAre(7));
    EXPECT_EQ(player.guild.name, "Old");
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.username, "Ada");
}

TEST_F(DataTest, AMemberThatIsNotAnObjectIsSkipped)
{
    // An array and a null stand where objects belong, so two members are skipped and the handler
    // is not called.
    game.data.Synchronize(R"({"offer.inApp": [], "BadgeModel": null, "player": {"level": 2}})", nullptr);
    EXPECT_EQ(console.Take("Skipped "), 2);
    EXPECT_TRUE(service.purchases.empty());
    EXPECT_EQ(player.level, 2);
}

TEST_F(DataTest, EachAnswerGivesTheHandlerAFreshRecord)
{
    game.data.Synchronize(R"({"offer.inApp": {"price": 50}})", nullptr);
    game.data.Synchronize(R"({"offer.inApp": {}})", &player);
    EXPECT_EQ(service.purchases.at(0)->price, 50);
    // The 50 of the first answer must not carry over into the second record.
    EXPECT_EQ(service.purchases.at(1)->price, std::nullopt);
    EXPECT_EQ(service.lastRequest, &player);
}

TEST_F(DataTest, AFinishedObjectReachesTheStorageThatOverrodeTheFirst)
{
    const auto storage = New<FinalObjectDataStorage>(&service, &PurchaseService::OnPurchase);
    EXPECT_EQ(Testing::ThrownMessage([&] { game.data.BindDataStorage(storage); }),
              "Can't bind data storage with id offer.inAppit already exists!");
    // Replaces the storage that the service's constructor bound under the same id, which plain
    // binding refuses to do.
    game.data.BindOrOverrideStorage(storage);

    const Ref<Purchase> purchase = New<Purchase>();
    game.data.SynchronizeFinalObject(purchase, nullptr);
    EXPECT_THAT(service.purchases, ElementsAre(purchase));
    EXPECT_THROW(game.data.SynchronizeFinalObject(&badges, nullptr), ArgumentError);

    // The JSON that the first storage could read now fails at price, as the overriding storage is
    // in its place.
    game.data.Synchronize(R"({"offer.inApp": {"price": 50}})", nullptr);
    EXPECT_EQ(console.Take("Failed to parse offer.inApp.price"), 1);
}

TEST_F(DataTest, StoresOnlyStoredMembersAndNamesEnumerationKeys)
{
    badges.counts.Add(Badge::STORE, 2);
    // Only the beginning is compared, as the contents of the state machine follow. PlayerModel is
    // absent because it has no stored field.
    EXPECT_THAT(game.data.Store(), StartsWith(R"({"data":{"BadgeModel":{"counts":{"STORE":2}}},"state_machine":{)"));
    EXPECT_THROW(game.data.Restore(R"({"state_machine": {}})"), KeyNotFoundError);
}

TEST(ConvertingReaderTest, ConvertsTheColumnsOfAConfigurationRow)
{
    // The id exceeds a signed 32-bit integer but fits uint32_t. A null name reads as empty, 2.0 as
    // 2, the unknown "x" is ignored, and the empty row keeps the defaults.
    const Json rows = Json::Parse(R"([{"name": 7, "id": "3181971283"}, {"name": null, "id": 2.0, "x": 1}, {}])");
    const auto guilds = ConvertingReader().Read<std::vector<Guild>>(rows);
    EXPECT_THAT(guilds,
                ElementsAre(testing::FieldsAre("7", 3181971283), testing::FieldsAre("", 2), testing::FieldsAre("", 0)));
}

} // namespace
} // namespace Vantor
