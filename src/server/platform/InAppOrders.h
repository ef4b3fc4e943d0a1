#pragma once

#include "server/Namespace.h"

#include <string>

namespace GameServer {

class PlayerStore;

/// The platform store's orders that players have redeemed here, in the players' file, and what proves an order: its
/// receipt, signed with the store's key for this game. Each order is redeemed once, by one player. Everything but the
/// constructor runs inside one of the store's transactions.
class InAppOrders
{
public:
    /// `storePublicKey` in PEM; `appId` is the game's, which its receipts name.
    InAppOrders(PlayerStore& store, std::string storePublicKey, std::string appId);

    /// The order that the receipt proves, for `productId`, is the player's from now on; gives the transaction id of
    /// this server. Throws a RuleError for a receipt that the store did not sign, or signed for another game or
    /// product (INVALID_RECEIPT), and for an order that was redeemed before (ALREADY_DONE).
    std::string Redeem(std::string_view receipt, std::string_view orderId, std::string_view productId,
                       std::string_view playerId);

private:
    PlayerStore& _store;
    std::string _storePublicKey;
    std::string _appId;
};

} // namespace GameServer
