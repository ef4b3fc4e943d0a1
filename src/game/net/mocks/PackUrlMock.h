#pragma once

#include "game/net/requests/PackUrlRequests.h"
#include "game/net/router/ServerMock.h"

namespace Halberd {

/// Gives the content pack's address without asking the game server: the pack service's latest pack for the category
/// and the platform. No setup lists it; a build that talks to the pack service directly does.
class GetVennicPackUrlInstantRequestMock final : public ServerMock<GetVennicPackUrlRequestProvider>
{
    DECLARE_TYPE(GetVennicPackUrlInstantRequestMock, ServerMock<GetVennicPackUrlRequestProvider>);

public:
    static constexpr char PACK_PATH_TEMPLATE[] =
        "/vennic/api/project/VANTOR/category/{CATEGORY}/pack/{PLATFORM}/latest";

private:
    bool TryHandleRequest(GetVennicPackUrlRequestProvider& request) override;
};

} // namespace Halberd
