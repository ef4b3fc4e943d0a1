#pragma once

#include "engine/device/DeviceInfo.h"
#include "game/net/router/HttpRequest.h"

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

/// Fetches the pack description and hands it to the data layer.
class GetVennicPackRequest final : public HttpRequest
{
    DECLARE_TYPE(GetVennicPackRequest, HttpRequest);

public:
    /// What a failure names in place of a bundle.
    static constexpr std::string_view PACK_NAME = "pack";

    explicit GetVennicPackRequest(std::string url) : _url(std::move(url)) {}

    void OnResponse(const HttpResponse& response) override;

private:
    std::string GetUri() const override { return _url; }
    const PathConfigModel& GetPathConfig() const override;
    std::string GetRelativePath() const override { return {}; }
    HttpMethod GetMethod() const override { return HttpMethod::GET; }
    const Object* GetParameters() const override { return nullptr; }

    std::string _url;
};

} // namespace Vantor
