/*
 * Exchanges a signed store receipt for a transaction id, once per order. Redeem proves the
 * receipt, matches it to the request, looks the order up and only then writes its row, so a
 * refusal leaves nothing behind. The lookup and the insert are separate statements that rely on
 * the caller's transaction to keep another redemption from coming between them.
 */
#include "server/platform/InAppOrders.h"

#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "server/Refusals.h"
#include "server/platform/StoreReceipt.h"
#include "server/players/PlayerStore.h"

namespace GameServer {
namespace {

// Written as 24 hexadecimal digits, so an id with its "TX-" has 27 characters.
constexpr size_t TRANSACTION_BYTES = 12;

} // namespace

InAppOrders::InAppOrders(PlayerStore& store, std::string storePublicKey, std::string appId)
    : _store(store), _storePublicKey(std::move(storePublicKey)), _appId(std::move(appId))
{
    // The constructor opens its own transaction, whereas Redeem runs inside its caller's.
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS in_app_orders (order_id TEXT PRIMARY KEY, player TEXT NOT NULL, "
                       "transaction_id TEXT NOT NULL)");
        },
        Durability::LATER);
}

std::string InAppOrders::Redeem(std::string_view receipt, std::string_view orderId, std::string_view productId,
                                std::string_view playerId)
{
    const std::optional<StoreReceipt> proven = StoreReceipt::Verify(receipt, _storePublicKey);
    if (!proven) {
        throw RuleError(RuleCode::INVALID_RECEIPT, "The receipt is not the platform store's");
    }
    // A genuine signature is not enough: without these comparisons, a receipt for one product
    // would also pay for another.
    if (proven->packageName != _appId || proven->orderId != orderId || proven->productId != productId) {
        throw RuleError(RuleCode::INVALID_RECEIPT, "The receipt is for another game, order or product");
    }
    // Looked up by order alone, so a second try is refused for the player who redeemed it as well
    // as for others.
    if (_store.Run("SELECT player FROM in_app_orders WHERE order_id = ?", {orderId})) {
        throw RuleError(RuleCode::ALREADY_DONE, "The order has been redeemed already");
    }
    const std::string transactionId = "TX-" + Hex::Encode(Crypto::RandomBytes(TRANSACTION_BYTES));
    _store.Run("INSERT INTO in_app_orders (order_id, player, transaction_id) VALUES (?, ?, ?)",
               {orderId, playerId, transactionId});
    return transactionId;
}

} // namespace GameServer
