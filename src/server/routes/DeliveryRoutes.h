#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

#include <filesystem>

namespace GameServer {

/// What is open to anyone: the environment switcher, and the pack of bundles. Any thread may ask.
class DeliveryRoutes
{
public:
    explicit DeliveryRoutes(std::filesystem::path packFolder) : _packFolder(std::move(packFolder)) {}

    /// `rootUrl` is the server's own address.
    HttpResponse Get(std::string_view path, const std::string& rootUrl) const;

    /// The answer to the pull of the pack's address, in which the client fills in the category and the platform.
    static Json DescribePackAddress(const std::string& rootUrl);

private:
    HttpResponse ReadPackFile(std::string_view path) const;

    std::filesystem::path _packFolder;
};

} // namespace GameServer
