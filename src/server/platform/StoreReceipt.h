#pragma once

#include "server/Namespace.h"

#include <optional>
#include <string>

namespace GameServer {

/// What the platform's store vouches for when it sells a product: which order, of which product, for which game. It
/// travels as text, the record and the store's signature of it, so that the game's server can check it without
/// asking the store.
struct StoreReceipt
{
    /// Longer texts are not receipts, and are not read.
    static constexpr size_t MAX_TEXT_SIZE = 4096;

    std::string orderId;
    std::string productId;

    /// The game that it was sold for: its application id.
    std::string packageName;

    /// UTC, as answers write it.
    std::string purchaseTime;

    /// "record.signature", both in Base64. `privateKey` is the store's, in PEM.
    std::string Sign(std::string_view privateKey) const;

    /// Nothing when the text is malformed or the store's public key does not vouch for it.
    static std::optional<StoreReceipt> Verify(std::string_view text, std::string_view publicKey);
};

} // namespace GameServer
