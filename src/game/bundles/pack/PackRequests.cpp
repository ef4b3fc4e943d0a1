#include "game/bundles/pack/PackRequests.h"

#include "game/bundles/pack/PackContent.h"
#include "game/net/router/DownloadErrors.h"
#include "game/net/router/NetworkErrors.h"

namespace Vantor {

void GetVennicPackRequest::OnResponse(const HttpResponse& response)
{
    if (response.IsSuccess()) {
        SyncFinalObject(PackContent::Parse(response.body, _url));
        return;
    }
    // The router tells the player, as of a bundle that could not be downloaded, and the retry starts again.
    std::string error =
        response.status != 0 ? std::to_string(response.status) : std::string(EnumName(response.outcome));
    if (!response.statusMessage.empty()) {
        error += " " + response.statusMessage;
    }
    protocolErrorData = New<ProtocolErrorEventArgs>();
    protocolErrorData->SetUserdata(DownloadingProtocolErrorKeys::STRING_NAME, std::string(PACK_NAME));
    protocolErrorData->SetUserdata(DownloadingProtocolErrorKeys::STRING_ERROR, error);
}

const PathConfigModel& GetVennicPackRequest::GetPathConfig() const
{
    throw InvalidOperationError("The pack description has an absolute address, and no path configuration");
}

} // namespace Vantor
