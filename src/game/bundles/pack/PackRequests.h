#pragma once

#include "game/net/router/HttpRequest.h"

namespace Vantor {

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
