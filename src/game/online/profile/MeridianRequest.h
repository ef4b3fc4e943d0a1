#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "base/types/Type.h"

#include <optional>

namespace Engine {
class WebRequest;
}

namespace Halberd {

/// One form request to the chat and game-session service. Its fields are written as they are, in the order in which
/// they were first added, and the access token of the UserProfileManager goes last. Free text must be escaped by the
/// caller.
class MeridianRequest final : public Object
{
    DECLARE_TYPE(MeridianRequest, Object);

public:
    static constexpr const char* ACCESS_TOKEN_FIELD = "qorvmobi_access_token";

    /// "GET" or "POST". The content type is not kept: a POST is always a form.
    MeridianRequest(std::string url, std::string method, std::string contentType = {});

    /// A field that is there already keeps its place. A field without a value is written as its bare name.
    void AddField(const std::string& key, std::optional<std::string> value);

    /// One exchange, which ends when it has.
    Task<> Send();

    /// The exchange of the last Send. Null before.
    const Ref<WebRequest>& GetResult() const { return _lastRequest; }

    /// Empty when the exchange has succeeded; otherwise what went wrong, a refusal's status included.
    std::string ErrorText() const;

    /// The same of any exchange that has ended.
    static std::string ErrorTextOf(const WebRequest& request);

    /// The answer's body, whatever its status.
    const std::string& AnswerText() const;

    /// "a=1&b&c=", as Send writes the fields.
    std::string QueryText() const;

private:
    std::string _url;
    std::string _payload;
    std::string _method;
    OrderedMap<std::string, std::optional<std::string>> _fields;
    Ref<WebRequest> _lastRequest;
};

} // namespace Halberd
