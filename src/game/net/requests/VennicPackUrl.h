#pragma once

#include "engine/device/DeviceInfo.h"
#include "game/net/router/Request.h"

namespace Vantor {

/// The absolute address of the pack description. It reaches the bundle manager through the data layer.
class VennicGetPackUrl final : public Object
{
    DECLARE_TYPE(VennicGetPackUrl, Object);

public:
    static void Describe(TypeBuilder<VennicGetPackUrl>& type);

    explicit VennicGetPackUrl(std::string packUrl = {}) : url(std::move(packUrl)) {}

    std::string url;
};

/// Knows whom to ask for the address of the pack description.
class IGetVennicPackUrlRequestProvider
{
public:
    virtual ~IGetVennicPackUrlRequestProvider() = default;

    /// A request whose success hands a VennicGetPackUrl to the data layer.
    virtual Ref<Request> ToRequest(RuntimePlatform platform, const std::string& category) = 0;
};

} // namespace Vantor
