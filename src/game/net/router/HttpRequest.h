#pragma once

#include "engine/web/WebRequest.h"
#include "game/net/router/Request.h"

namespace Vantor {

class PathConfigModel;

/// Marks a described member of a request's parameter object as a form field.
class RequestParameter
{
public:
    /// Sent under the member's own name.
    RequestParameter() = default;
    explicit RequestParameter(std::string name);

    const std::string& Name() const { return _name; }
    bool IsOverrodeName() const { return !_name.empty(); }

private:
    std::string _name;
};

/// The base of plain HTTP requests, which say where to go and what to send. Their callback's raw data is the body.
class HttpRequest : public Request
{
    DECLARE_TYPE(HttpRequest, Request);

public:
    virtual Ref<WebRequest> CreateHTTPRequest();

    /// Sees the last attempt whole, just before the callback.
    virtual void OnResponse(const HttpResponse& response) {}

protected:
    /// By default the relative path, resolved against the path of the configuration.
    virtual std::string GetUri() const;
    virtual const PathConfigModel& GetPathConfig() const = 0;
    virtual std::string GetRelativePath() const = 0;
    virtual HttpMethod GetMethod() const = 0;
    virtual HttpFields GetReadyHeaders() const { return {}; }

    /// The object whose RequestParameter members make the form, if there is one.
    virtual const Object* GetParameters() const = 0;

private:
    HttpFields GetReadyParameters() const;
};

} // namespace Vantor
