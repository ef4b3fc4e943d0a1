#pragma once

#include "base/json/Json.h"
#include "base/types/Type.h"
#include "engine/online/PlatformStore.h"
#include "engine/web/HttpMessages.h"

#include <functional>

namespace Engine {

/// The platform's store of the desktop: it lists products, takes purchases and hands back what is unacknowledged at
/// the store's address, in JSON over HTTP, for this installation. An answer that does not come within ANSWER_SECONDS
/// fails the call, so every callback comes.
class LoopbackPlatformStore final : public Object, public PlatformStore
{
    DECLARE_TYPE(LoopbackPlatformStore, Object);

public:
    /// Real seconds. A purchase waits for the player at the store's own screen, so it may take longer.
    static constexpr float ANSWER_SECONDS = 10;
    static constexpr float PURCHASE_SECONDS = 60;

    /// `serviceUrl` ends in a slash; empty, nothing is sold. `installation` names this installation to the store.
    LoopbackPlatformStore(std::string serviceUrl, std::string installation);

    void LoadProducts(const std::vector<std::string>& ids, const std::string& culture,
                      ProductsCallback callback) override;
    void Purchase(const std::string& productId, const std::string& culture, PurchaseCallback callback) override;
    void Acknowledge(const std::string& orderId) override;
    void RestorePurchases(PurchasesCallback callback) override;

private:
    /// `onAnswer` gets the body, or nothing when the store failed or answered with no JSON, with a warning.
    void Send(const std::string& path, Json::Members body, float seconds,
              std::function<void(const std::optional<Json>&)> onAnswer);

    std::string _serviceUrl;
    std::string _installation;
};

} // namespace Engine
