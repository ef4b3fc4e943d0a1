/*
 * Serves what a client fetches before it plays. The root path answers with a small JSON that sends
 * the client to the API under the same address, and a path under "/packs/" is answered with the
 * bytes of a file from the pack folder. Other paths end in a NOT_FOUND error.
 */
#include "server/routes/DeliveryRoutes.h"

#include "base/files/Files.h"
#include "engine/bundles/PackedContent.h"
#include "game/bundles/BundleSettings.h"
#include "server/Refusals.h"
#include "server/http/Responses.h"

namespace GameServer {

HttpResponse DeliveryRoutes::Get(std::string_view path, const std::string& rootUrl) const
{
    if (path == "/") {
        // `rootUrl` has to end in a slash, as "api/" is joined straight to it.
        return JsonResponse(Json::Members{{"serverUrl", rootUrl + "api/"},
                                          {"environment", "development"},
                                          {"bundlesCategory", BundleSettings::BUNDLE_CATEGORY_DEV}});
    }
    if (path.starts_with("/packs/")) {
        return ReadPackFile(path);
    }
    throw RequestError(HttpCodes::NOT_FOUND, "This server has no such page");
}

Json DeliveryRoutes::DescribePackAddress(const std::string& rootUrl)
{
    return Json::Members{{"url", rootUrl + "packs/{CATEGORY}/{PLATFORM}/" + PackedContent::PACK_FILE_NAME}};
}

/// One pack serves every category and platform. Only the path's last name counts, so none leads out of the folder.
HttpResponse DeliveryRoutes::ReadPackFile(std::string_view path) const
{
    // "/packs/a/b/x" reads "x"; a path that ends in a slash names the folder itself and is refused
    // below.
    const std::filesystem::path file = _packFolder / path.substr(path.rfind('/') + 1);
    std::error_code unreadable;
    if (!is_regular_file(file, unreadable)) {
        throw RequestError(HttpCodes::NOT_FOUND, "The pack has no such file");
    }
    return {
        .status = HttpCodes::OK, .headers = {{"Content-Type", "application/octet-stream"}}, .body = Files::Read(file)};
}

} // namespace GameServer
