#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace Halberd {

/// Asks the attribution SDK for links that invite other players, one at a time: a new request takes the place of
/// the callback of one that is still waiting, which is then never called. It lives across scene changes.
class AttributionLinkGenerator final : public Component
{
    DECLARE_TYPE(AttributionLinkGenerator, Component);

public:
    /// The name under which the SDK addresses it.
    static constexpr char NAME[] = "AttributionLinkGenerator";
    static constexpr char LOGGER_TYPE[] = "Halberd::AttributionLinkGenerator";

    using Callback = std::function<void(bool success, const std::optional<std::string>& link)>;

    void GenerateLink(const OrderedMap<std::string, std::string>& customData, Callback callback);

    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);

    /// Empty when none waits.
    Callback StoredCallback;

private:
    void OnCreate() override;
};

} // namespace Halberd
