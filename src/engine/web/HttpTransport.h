#pragma once

#include "engine/web/HttpMessages.h"

#include <memory>
#include <optional>

namespace Engine {

/// One exchange under way. Destroying it cancels it.
class HttpTransfer
{
public:
    virtual ~HttpTransfer() = default;

    uint64_t receivedBytes = 0;

    /// 0 while the size of the body is unknown.
    uint64_t expectedBytes = 0;

    /// Set when the exchange has ended.
    std::optional<HttpResponse> response;
};

/// The back end that speaks HTTP, as Global<HttpTransport>(). It is used on the main thread only.
class HttpTransport
{
public:
    virtual ~HttpTransport() = default;

    /// The message's form has been turned into its body.
    virtual std::unique_ptr<HttpTransfer> Start(const HttpMessage& message) = 0;

    /// Moves every transfer on as far as it can go at once, or with `untilAllEnd` to its end.
    virtual void Advance(bool untilAllEnd) = 0;
};

} // namespace Engine
