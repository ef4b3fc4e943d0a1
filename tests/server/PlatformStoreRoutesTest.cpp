#include "server/routes/PlatformStoreRoutes.h"

#include "base/files/Files.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/net/router/NetworkErrors.h"
#include "server/Deployment.h"
#include "server/Refusals.h"
#include "server/Rules.h"
#include "server/http/Responses.h"
#include "server/platform/StoreOrders.h"
#include "server/platform/StoreReceipt.h"
#include "server/players/PlayerStore.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>

#include <variant>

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

    static Json Call(const std::string& path, Json::Members body, std::string_view installation = INSTALLATION)
    {
        body.Add("installation", std::string(installation));
        const HttpMessage request{.method = HttpMethod::POST,
                                  .url = std::string(PlatformStoreRoutes::PREFIX) + path,
                                  .body = Json(std::move(body)).ToText()};
        const HttpResponse answer = Server().PlatformStore().Serve(request);
        EXPECT_EQ(answer.status, HttpCodes::OK);
        return Json::Parse(answer.body);
    }

    /// The store's order for a gold crate that the installation buys, or the status of its refusal.
    static std::variant<std::string, int> BuyAs(std::string_view installation)
    {
        try {
            const Json sale =
                Call("purchases", {{"productId", Rule("GOLD_CRATE").product}, {"culture", "en-US"}}, installation);
            return sale.At("orderId").AsText();
        } catch (const RequestError& refusal) {
            return refusal.status;
        }
    }

    static std::vector<std::string> UnacknowledgedOf(std::string_view installation)
    {
        const Json restored = Call("restorations", {}, installation);
        std::vector<std::string> orderIds;
        for (const Json& purchase : restored.At("purchases").AsArray()) {
            orderIds.push_back(purchase.At("orderId").AsText());
        }
        return orderIds;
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

/// An installation at its bound makes room with its own acknowledged orders, the oldest first, and is then refused;
/// what others bought is kept.
TEST_F(PlatformStoreRoutesTest, AnInstallationsOwnAcknowledgedOrdersGiveWayAndThenItIsRefused)
{
    const auto honest = BuyAs("honest");
    ASSERT_TRUE(std::holds_alternative<std::string>(honest));
    std::vector<std::string> flood;
    for (int order = 0; order < StoreOrders::MOST_ORDERS_OF_ONE; ++order) {
        flood.push_back(std::get<std::string>(BuyAs("flooder")));
    }
    Call("acknowledgements", {{"orderId", flood[0]}}, "flooder");
    Call("acknowledgements", {{"orderId", flood[1]}}, "flooder");
    EXPECT_TRUE(std::holds_alternative<std::string>(BuyAs("flooder")));
    EXPECT_TRUE(std::holds_alternative<std::string>(BuyAs("flooder")));
    EXPECT_EQ(BuyAs("flooder"), (std::variant<std::string, int>(TOO_MANY_REQUESTS)));

    const std::vector<std::string> kept = UnacknowledgedOf("flooder");
    EXPECT_EQ(std::ssize(kept), StoreOrders::MOST_ORDERS_OF_ONE);
    EXPECT_EQ(kept.front(), flood[2]);
    EXPECT_THROW(Call("acknowledgements", {{"orderId", flood[0]}}, "flooder"), RequestError);
    EXPECT_EQ(UnacknowledgedOf("honest"), std::vector<std::string>{std::get<std::string>(honest)});
    EXPECT_TRUE(std::holds_alternative<std::string>(BuyAs("newcomer")));
}

/// A full store forgets acknowledged orders, the oldest first, for a newcomer's; and when none is left, a purchase is
/// refused rather than one order dropped that the game has not acknowledged. Order ids are never given twice.
TEST_F(PlatformStoreRoutesTest, AFullStoreLetsAcknowledgedOrdersGiveWayAndKeepsEveryOtherOrder)
{
    const std::string honest = std::get<std::string>(BuyAs("honest"));
    constexpr int64_t FLOODERS = StoreOrders::MOST_ORDERS / StoreOrders::MOST_ORDERS_OF_ONE;
    std::vector<std::string> flood;
    for (int64_t order = 1; order < StoreOrders::MOST_ORDERS; ++order) {
        flood.push_back(std::get<std::string>(BuyAs(fmt::format("flooder-{}", order % FLOODERS))));
    }
    Call("acknowledgements", {{"orderId", flood[0]}}, "flooder-1");
    Call("acknowledgements", {{"orderId", flood[1]}}, "flooder-2");

    const auto first = BuyAs("newcomer");
    const auto second = BuyAs("newcomer");
    ASSERT_TRUE(std::holds_alternative<std::string>(first) && std::holds_alternative<std::string>(second));
    EXPECT_EQ(std::get<std::string>(second), fmt::format("GPA.{:04}", StoreOrders::MOST_ORDERS + 2));
    EXPECT_EQ(BuyAs("late"), (std::variant<std::string, int>(TOO_MANY_REQUESTS)));
    EXPECT_EQ(BuyAs("flooder-3"), (std::variant<std::string, int>(TOO_MANY_REQUESTS)));

    EXPECT_EQ(UnacknowledgedOf("honest"), std::vector<std::string>{honest});
    EXPECT_EQ(UnacknowledgedOf("newcomer"),
              (std::vector<std::string>{std::get<std::string>(first), std::get<std::string>(second)}));
    EXPECT_EQ(std::ssize(UnacknowledgedOf("flooder-3")), StoreOrders::MOST_ORDERS_OF_ONE);
    EXPECT_THROW(Call("acknowledgements", {{"orderId", flood[0]}}, "flooder-1"), RequestError);
}

} // namespace
} // namespace GameServer
