#pragma once

#include "server/Namespace.h"

#include <optional>
#include <string>
#include <vector>

namespace GameServer {

class PlayerStore;

/// The orders of the platform's store, as far as this server stands in for it, in the players' file: each
/// installation's purchases, with their receipts, and whether the game has acknowledged them. An installation is known
/// by the key that only its owner can read, of which the file keeps a hash. Everything but the constructor runs inside
/// one of the store's transactions.
///
/// An order that the game has not acknowledged is kept until it is, so that no purchase is lost; one that it has
/// acknowledged is what gives way when the store is full, the oldest first.
class StoreOrders
{
public:
    /// The orders kept of one installation and of all. A player buys a few things in a week.
    static constexpr int64_t MOST_ORDERS_OF_ONE = 100;
    static constexpr int64_t MOST_ORDERS = 10'000;

    struct Order
    {
        std::string orderId;
        std::string productId;
        std::string receipt;
    };

    explicit StoreOrders(PlayerStore& store);

    /// A new order id, "GPA.0001", "GPA.0002"...
    std::string NextOrderId() const;

    /// `isPending`: the payment has yet to clear, so the order is handed back only once it has. Throws a RequestError
    /// (429) when the installation, or the store, keeps as many orders as it may that the game has not acknowledged.
    void Add(std::string_view installation, const Order& order, bool isPending);

    /// False for an order that is not the installation's.
    bool Acknowledge(std::string_view installation, std::string_view orderId);

    /// What the installation has bought and not acknowledged, oldest first.
    std::vector<Order> Unacknowledged(std::string_view installation) const;

    /// Every pending payment clears.
    void SettlePending();

private:
    void HashOlderInstallations();
    void MakeRoom(const std::string& installation);
    void ForgetOldestAcknowledged(const std::string& installation);

    PlayerStore& _store;
};

} // namespace GameServer
