#include "server/platform/StoreOrders.h"

#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "engine/crypto/Crypto.h"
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

} // namespace

StoreOrders::StoreOrders(PlayerStore& store) : _store(store)
{
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS store_orders (number INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "order_id TEXT UNIQUE NOT NULL, installation TEXT NOT NULL, product TEXT NOT NULL, "
                       "receipt TEXT NOT NULL, state TEXT NOT NULL)");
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

std::string StoreOrders::NextOrderId() const
{
    const int count = Numbers::Parse<int>(_store.Run("SELECT count(*) FROM store_orders").value());
    return fmt::format("GPA.{:04}", count + 1);
}

void StoreOrders::Add(std::string_view installation, const Order& order, bool isPending)
{
    _store.Run("INSERT INTO store_orders (order_id, installation, product, receipt, state) VALUES (?, ?, ?, ?, ?)",
               {order.orderId, Hash(installation), order.productId, order.receipt, isPending ? PENDING : OPEN});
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
