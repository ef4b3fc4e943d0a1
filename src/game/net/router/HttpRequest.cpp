/*
 * Builds the web request of an HttpRequest from what the derived class says about method, address,
 * headers and parameters. The form takes its values from the parameter object written as JSON, and
 * its names from the object's described fields, so a member without a RequestParameter mark is not
 * sent.
 */
#include "game/net/router/HttpRequest.h"

#include "base/json/JsonConversions.h"
#include "base/types/JsonWriter.h"
#include "engine/web/Url.h"
#include "framework/data/ConfigModel.h"

namespace Vantor {

RequestParameter::RequestParameter(std::string name) : _name(std::move(name))
{
    // An empty _name means "not overridden" to IsOverrodeName, so an explicit name may not be
    // empty.
    if (_name.empty()) {
        throw ArgumentError("wrong name");
    }
}

Ref<WebRequest> HttpRequest::CreateHTTPRequest()
{
    const Ref<WebRequest> request = New<WebRequest>(GetMethod(), GetUri());
    request->message.headers = GetReadyHeaders();
    request->message.form = GetReadyParameters();
    return request;
}

std::string HttpRequest::GetUri() const
{
    return Url::Resolve(GetPathConfig().Path(), GetRelativePath());
}

HttpFields HttpRequest::GetReadyParameters() const
{
    const Object* parameters = GetParameters();
    if (!parameters) {
        return {};
    }

    const Json values = JsonWriter().Write(*parameters);
    HttpFields fields;
    for (const FieldInfo* field : parameters->GetType().Fields()) {
        if (const RequestParameter* mark = field->FindMark<RequestParameter>()) {
            const std::string& name = mark->IsOverrodeName() ? mark->Name() : field->Name();
            // The JSON is keyed by the member's own name, even when the form field is renamed.
            fields.push_back({name, ConvertTo<std::string>(values.At(field->Name()))});
        }
    }
    return fields;
}

} // namespace Vantor
