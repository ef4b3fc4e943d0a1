#include "server/platform/StoreOrders.h"

#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "engine/crypto/Crypto.h"
#include "server/Quota.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

constexpr std::string_view OPEN = "open";
constexpr std::string_view PENDING = "pending";
constexpr std::string_view ACKNOWLEDGED = "acknowledged";

/// The installation's key proves the device, so the file keeps only its hash.
std::string Hash(std::string_view installation)
{
    return Hex::Encode(Crypto::Sha256(installation));
}

constexpr Quota::Bounds ORDERS{.ofOne = StoreOrders::MOST_ORDERS_OF_ONE, .inAll = StoreOrders::MOST_ORDERS};

int64_t Count(const PlayerStore& store, const char* statement, PlayerStore::Arguments arguments = {})
{
    return Numbers::Parse<int64_t>(store.Run(statement, arguments).value());
}

/// The store owes nothing more on an acknowledged order, so that is what nobody uses. An order not yet acknowledged
/// never gives way to another installation's, so none counts as holding more than a newcomer.
Quota::Holdings OrderHoldings(const PlayerStore& store, const std::string& installation)
{
    return {
        .ofCaller = Count(store, "SELECT count(*) FROM store_orders WHERE installation = ?", {installation}),
        .inAll = Count(store, "SELECT count(*) FROM store_orders"),
        .unused = Count(store, "SELECT count(*) FROM store_orders WHERE state = ?", {ACKNOWLEDGED}),
    };
}

} // namespace

StoreOrders::StoreOrders(PlayerStore& store) : _store(store)
{
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS store_orders (number INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "order_id TEXT UNIQUE NOT NULL, installation TEXT NOT NULL, product TEXT NOT NULL, "
                       "receipt TEXT NOT NULL, state TEXT NOT NULL)");
            _store.Run(
                "CREATE INDEX IF NOT EXISTS store_orders_by_installation ON store_orders (installation, number)");
            _store.Run("CREATE INDEX IF NOT EXISTS store_orders_by_state ON store_orders (state, number)");
            HashOlderInstallations();
        },
        Durability::LATER);
}

/// An older server kept the installations' keys as they came.
void StoreOrders::HashOlderInstallations()
{
    // A hash is 64 hexadecimal digits, and a key 32.
    for (const std::string& installation :
         _store.Rows("SELECT DISTINCT installation FROM store_orders WHERE length(installation) <> 64")) {
        _store.Run("UPDATE store_orders SET installation = ? WHERE installation = ?",
                   {Hash(installation), installation});
    }
}

/// The number after the last one given, which the orders that gave way leave below: an order id is never given twice.
std::string StoreOrders::NextOrderId() const
{
    const int64_t last =
        Count(_store, "SELECT coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'store_orders'), 0)");
    return fmt::format("GPA.{:04}", last + 1);
}

void StoreOrders::Add(std::string_view installation, const Order& order, bool isPending)
{
    const std::string hash = Hash(installation);
    MakeRoom(hash);
    _store.Run("INSERT INTO store_orders (order_id, installation, product, receipt, state) VALUES (?, ?, ?, ?, ?)",
               {order.orderId, hash, order.productId, order.receipt, isPending ? PENDING : OPEN});
}

/// An installation at its bound forgets its own oldest acknowledged order; a full store, the oldest of all.
void StoreOrders::MakeRoom(const std::string& installation)
{
    const auto count = [&] { return OrderHoldings(_store, installation); };
    if (Quota::Judge(ORDERS, count(), 1) == Quota::Verdict::TOO_MUCH_OF_ONE) {
        ForgetOldestAcknowledged(installation);
    }
    const Quota::Verdict verdict =
        Quota::MakeRoom(ORDERS, 1, count, [&](Quota::Verdict, const std::string&) { ForgetOldestAcknowledged({}); });
    if (verdict == Quota::Verdict::TOO_MUCH_OF_ONE) {
        throw RequestError(
            TOO_MANY_REQUESTS,
            fmt::format("The installation has {} orders that the game has not acknowledged", MOST_ORDERS_OF_ONE));
    }
    if (verdict != Quota::Verdict::FITS) {
        throw RequestError(
            TOO_MANY_REQUESTS,
            fmt::format("The platform's store keeps {} orders already, until the game acknowledges them", MOST_ORDERS));
    }
}

/// Of the installation, or of all when it is empty; nothing when there is none.
void StoreOrders::ForgetOldestAcknowledged(const std::string& installation)
{
    _store.Run("DELETE FROM store_orders WHERE number = (SELECT number FROM store_orders "
               "WHERE state = ?1 AND (?2 = '' OR installation = ?2) ORDER BY number LIMIT 1)",
               {ACKNOWLEDGED, installation});
}

bool StoreOrders::Acknowledge(std::string_view installation, std::string_view orderId)
{
    const std::optional<std::string> owner =
        _store.Run("SELECT installation FROM store_orders WHERE order_id = ?", {orderId});
    if (owner != Hash(installation)) {
        return false;
    }
    _store.Run("UPDATE store_orders SET state = ? WHERE order_id = ?", {ACKNOWLEDGED, orderId});
    return true;
}

std::vector<StoreOrders::Order> StoreOrders::Unacknowledged(std::string_view installation) const
{
    std::vector<Order> orders;
    for (const std::string& orderId :
         _store.Rows("SELECT order_id FROM store_orders WHERE installation = ? AND state = ? ORDER BY number",
                     {Hash(installation), OPEN})) {
        orders.push_back({
            .orderId = orderId,
            .productId = _store.Run("SELECT product FROM store_orders WHERE order_id = ?", {orderId}).value(),
            .receipt = _store.Run("SELECT receipt FROM store_orders WHERE order_id = ?", {orderId}).value(),
        });
    }
    return orders;
}

void StoreOrders::SettlePending()
{
    _store.Run("UPDATE store_orders SET state = ? WHERE state = ?", {OPEN, PENDING});
}

} // namespace GameServer
