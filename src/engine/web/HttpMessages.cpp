/*
 * Finds headers, writes form bodies and judges whether an exchange succeeded.
 */
#include "engine/web/HttpMessages.h"

#include "base/text/Encodings.h"
#include "base/text/Unicode.h"

namespace Engine {

const std::string* FindHeader(const HttpFields& headers, std::string_view name)
{
    // Both sides are lowered, so "content-type" finds "Content-Type".
    const std::string wanted = Unicode::ToLower(name);
    for (const HttpField& header : headers) {
        if (Unicode::ToLower(header.name) == wanted) {
            return &header.value;
        }
    }
    return nullptr;
}

std::string EncodeForm(const HttpFields& fields)
{
    std::string body;
    for (const HttpField& field : fields) {
        // The body is empty only before the first field, as each adds at least "=".
        body += body.empty() ? "" : "&";
        body += PercentEncoding::Encode(field.name) + "=" + PercentEncoding::Encode(field.value);
    }
    return body;
}

bool HttpResponse::IsSuccess() const
{
    constexpr int NOT_MODIFIED = 304;
    // Integer division turns 200 to 299 into 2, so 204 passes and 301 fails.
    return outcome == HttpOutcome::FINISHED && (status / 100 == 2 || status == NOT_MODIFIED);
}

} // namespace Engine
