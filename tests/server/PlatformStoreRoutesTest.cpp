#include "server/routes/PlatformStoreRoutes.h"

#include "base/files/Files.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/net/router/NetworkErrors.h"
#include "server/Deployment.h"
#include "server/Refusals.h"
#include "server/Rules.h"
#include "server/platform/StoreOrders.h"
#include "server/platform/StoreReceipt.h"
#include "server/players/PlayerStore.h"
#include "support/game/ServedGameTest.h"

namespace GameServer {
namespace {

constexpr int INVALID_RECEIPT = static_cast<int>(RuleCode::INVALID_RECEIPT);
constexpr int ALREADY_DONE = static_cast<int>(RuleCode::ALREADY_DONE);
constexpr std::string_view INSTALLATION = "installation-1";

/// The platform's store, and the game server's delivery of what it sells.
class PlatformStoreRoutesTest : public Testing::ServedGameTest
{
protected:
    PlatformStoreRoutesTest() { Connect(); }

    static Json Call(const std::string& path, Json::Members body)
    {
        body.Add("installation", std::string(INSTALLATION));
        const HttpMessage request{.method = HttpMethod::POST,
                                  .url = std::string(PlatformStoreRoutes::PREFIX) + path,
                                  .body = Json(std::move(body)).ToText()};
        const HttpResponse answer = Server().PlatformStore().Serve(request);
        EXPECT_EQ(answer.status, HttpCodes::OK);
        return Json::Parse(answer.body);
    }

    static const StoreOfferRule& Rule(std::string_view identifier)
    {
        const auto& offers = ServerRules().store.offers;
        const auto found = std::ranges::find(offers, identifier, &StoreOfferRule::identifier);
        EXPECT_NE(found, offers.end()) << identifier;
        return *found;
    }

    /// The store's answer to a purchase of the offer's product, by a player of that culture.
    static Json BuyAtStore(std::string_view identifier, std::string_view culture = "en-US")
    {
        return Call("purchases", {{"productId", Rule(identifier).product}, {"culture", std::string(culture)}});
    }

    /// The game server's answer code; `answer` gets its transaction id.
    int Deliver(std::string_view identifier, const std::string& orderId, const std::string& receipt)
    {
        answer = New<Halberd::NetworkStorePurchaseResponseModel>();
        const int code = Perform(RouteHelper::STORE_OFFER_IN_APP,
                                 {{RouteHelper::OFFER_REFERENCE, Rule(identifier).reference},
                                  {RouteHelper::STORE_ORDER_ID, orderId},
                                  {RouteHelper::STORE_RECEIPT, receipt}},
                                 answer);
        console.Take("resulted in");
        return code;
    }

    /// A receipt that the store's own key signs, as the store would for `packageName`.
    std::string SignedByTheStore(const StoreReceipt& receipt)
    {
        return receipt.Sign(Deployment(profile.Path()).StoreSigningKey());
    }

    int Gold() { return Saved().itemIdToQuantity.GetOr(Halberd::ItemIdHelper::GOLD, 0); }

    Ref<Halberd::NetworkStorePurchaseResponseModel> answer;
};

TEST_F(PlatformStoreRoutesTest, TheProductsArePricedInThePlayersCulture)
{
    const Json english =
        Call("products", {{"culture", "en-US"}, {"ids", Json::Array{"halberd.starter.small", "nope"}}});
    ASSERT_EQ(english.At("products").AsArray().size(), 1u);
    const Json& product = english.At("products").AsArray().front();
    EXPECT_EQ(product.At("id").AsText(), "halberd.starter.small");
    EXPECT_EQ(product.At("tier").AsText(), "15");
    EXPECT_EQ(product.At("currency").AsText(), "EUR");
    EXPECT_FLOAT_EQ(static_cast<float>(product.At("price").AsDouble()), 2.99f);
    EXPECT_EQ(product.At("formattedPrice").AsText(), "€2.99");

    const Json french = Call("products", {{"culture", "fr-FR"}, {"ids", Json::Array{"halberd.gold.crate"}}});
    EXPECT_EQ(french.At("products").AsArray().front().At("formattedPrice").AsText(), "4,99\u00A0€");
}

TEST_F(PlatformStoreRoutesTest, AReceiptDeliversItsOfferOnceAndIsThenAcknowledged)
{
    const Json sale = BuyAtStore("STARTER_SMALL");
    ASSERT_EQ(sale.At("status").AsText(), "purchased");
    const std::string orderId = sale.At("orderId").AsText();
    const std::string receipt = sale.At("receipt").AsText();
    EXPECT_EQ(Call("restorations", {}).At("purchases").AsArray().size(), 1u);

    const int gold = Gold();
    EXPECT_EQ(Deliver("STARTER_SMALL", orderId, receipt), NO_CODE);
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_TRUE(answer->transactionId.starts_with("TX-"));

    // Sent again, as after a quit before the game heard the answer: refused, and nothing more is given.
    EXPECT_EQ(Deliver("STARTER_SMALL", orderId, receipt), ALREADY_DONE);
    EXPECT_EQ(Gold(), gold + 300);

    Call("acknowledgements", {{"orderId", orderId}});
    EXPECT_TRUE(Call("restorations", {}).At("purchases").AsArray().empty());
}

TEST_F(PlatformStoreRoutesTest, AForgedOrForeignReceiptGrantsNothing)
{
    const Json sale = BuyAtStore("GOLD_CRATE");
    const std::string orderId = sale.At("orderId").AsText();
    const std::string receipt = sale.At("receipt").AsText();
    const StoreReceipt proven = StoreReceipt::Verify(receipt, Deployment(profile.Path()).StorePublicKey()).value();
    StoreReceipt otherGame = proven;
    otherGame.packageName = "another.game";
    const std::string tampered = receipt.substr(0, receipt.size() - 4) + (receipt.ends_with("AAAA") ? "BBBB" : "AAAA");

    const int gold = Gold();
    const std::pair<std::string, std::string> refused[] = {
        {"forged", tampered},
        {"not a receipt", "hello.world"},
        {"for another game", SignedByTheStore(otherGame)},
        {"for another order", receipt},
    };
    for (const auto& [what, text] : refused) {
        const std::string order = what == "for another order" ? "GPA.9999" : orderId;
        EXPECT_EQ(Deliver("GOLD_CRATE", order, text), INVALID_RECEIPT) << what;
    }
    EXPECT_EQ(Deliver("STARTER_LARGE", orderId, receipt), INVALID_RECEIPT) << "for another product";
    // Nor is an offer for real money bought as one priced in the game's currencies, for nothing.
    EXPECT_EQ(Perform(RouteHelper::STORE_OFFER_PURCHASE, {{RouteHelper::OFFER_REFERENCE, Rule("GOLD_CRATE").reference}},
                      New<Halberd::NetworkStorePurchaseResponseModel>()),
              static_cast<int>(RuleCode::INVALID_CHOICE));
    console.Take("resulted in");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Deliver("GOLD_CRATE", orderId, receipt), NO_CODE);
    EXPECT_EQ(Gold(), gold + 500);
}

TEST_F(PlatformStoreRoutesTest, TheStoreGivesItsReasonForADeclinedPaymentInThePlayersLanguage)
{
    const std::vector<std::pair<std::string_view, std::string_view>> reasons{
        {"de-DE", "Die Zahlung wurde abgelehnt"},
        {"ja-JP", "支払いが拒否されました"},
        {"ru-RU", "Платёж отклонён"},
        {"xx-XX", "The payment was declined"},
    };
    for (const auto& [culture, reason] : reasons) {
        Server().PlatformStore().QueueOutcome(PlatformStoreRoutes::Outcome::REFUSED);
        EXPECT_EQ(BuyAtStore("GOLD_CRATE", culture).At("message").AsText(), reason) << culture;
    }
}

TEST_F(PlatformStoreRoutesTest, APlayCanMakeTheNextPurchasesFail)
{
    PlatformStoreRoutes& store = Server().PlatformStore();
    store.QueueOutcome(PlatformStoreRoutes::Outcome::CANCELLED);
    store.QueueOutcome(PlatformStoreRoutes::Outcome::REFUSED);
    store.QueueOutcome(PlatformStoreRoutes::Outcome::PENDING);

    EXPECT_EQ(BuyAtStore("GOLD_CRATE").At("status").AsText(), "cancelled");
    const Json refusal = BuyAtStore("GOLD_CRATE");
    EXPECT_EQ(refusal.At("status").AsText(), "refused");
    EXPECT_EQ(refusal.At("message").AsText(), "The payment was declined");
    EXPECT_EQ(BuyAtStore("GOLD_CRATE").At("status").AsText(), "pending");
    EXPECT_TRUE(Call("restorations", {}).At("purchases").AsArray().empty());

    store.SettlePending();
    EXPECT_EQ(Call("restorations", {}).At("purchases").AsArray().size(), 1u);
    EXPECT_EQ(BuyAtStore("GOLD_CRATE").At("status").AsText(), "purchased");
}

TEST_F(PlatformStoreRoutesTest, TheInstallationsKeyIsKeptAsAHashAndAnOlderServersKeysInTheClearAreHashed)
{
    const std::string orderId = BuyAtStore("GOLD_CRATE").At("orderId").AsText();
    const std::string written =
        Files::Read(profile / "Server/players.db") + Files::Read(profile / "Server/players.db-wal");
    EXPECT_NE(written.find(orderId), std::string::npos);
    EXPECT_EQ(written.find(INSTALLATION), std::string::npos);

    // As an older server kept it, in its own file.
    const Testing::TemporaryFolder older;
    const std::string key = "0123456789abcdef0123456789abcdef";
    {
        PlayerStore store(older / "players.db");
        StoreOrders orders(store);
        store.Transact([&] {
            store.Run("INSERT INTO store_orders (order_id, installation, product, receipt, state) "
                      "VALUES ('GPA.0001', ?, 'halberd.gold.crate', 'R', 'open')",
                      {key});
        });
    }
    // Opened again and again, as each start does, the key keeps its order.
    for (int start = 0; start < 2; ++start) {
        PlayerStore store(older / "players.db");
        StoreOrders orders(store);
        store.Transact([&] {
            ASSERT_EQ(orders.Unacknowledged(key).size(), 1u);
            EXPECT_FALSE(store.Run("SELECT order_id FROM store_orders WHERE installation = ?", {key}));
        });
    }
    PlayerStore store(older / "players.db");
    StoreOrders orders(store);
    store.Transact([&] {
        EXPECT_FALSE(orders.Acknowledge("another-installation", "GPA.0001"));
        EXPECT_TRUE(orders.Acknowledge(key, "GPA.0001"));
        EXPECT_TRUE(orders.Unacknowledged(key).empty());
    });
}

} // namespace
} // namespace GameServer
