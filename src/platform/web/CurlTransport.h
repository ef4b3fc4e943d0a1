#pragma once

#include "engine/web/HttpTransport.h"

namespace Engine {

/// Real HTTP and HTTPS, with certificates verified. It follows no redirect, which could carry a token elsewhere.
std::unique_ptr<HttpTransport> CreateCurlTransport();

} // namespace Engine
