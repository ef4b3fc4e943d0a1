#include "game/bundles/pack/PackRequests.h"

#include "framework/data/DataMarks.h"
#include "game/bundles/pack/PackContent.h"

namespace Vantor {

void VennicGetPackUrl::Describe(TypeBuilder<VennicGetPackUrl>& type)
{
    type.Mark(DataBinding{"VennicGetPackUrl"});
}

void GetVennicPackRequest::OnResponse(const HttpResponse& response)
{
    if (response.IsSuccess()) {
        SyncFinalObject(PackContent::Parse(response.body, _url));
    }
}

const PathConfigModel& GetVennicPackRequest::GetPathConfig() const
{
    throw InvalidOperationError("The pack description has an absolute address, and no path configuration");
}

} // namespace Vantor
