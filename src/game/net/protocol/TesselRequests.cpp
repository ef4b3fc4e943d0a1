/*
 * Turns requests into what the network service sends, and the protocol's outcome into the
 * callbacks of the sender. An outcome is a success flag with raw data, from which CodeOf reads the
 * soft error code.
 */
#include "game/net/protocol/TesselRequests.h"

#include <fmt/format.h>

namespace Halberd {

int TesselRequest::CodeOf(const Json& rawData)
{
    // An integer 7 gives 7; null, as after a plain success, gives NO_CODE.
    return rawData.IsInteger() ? static_cast<int>(rawData.AsInt64()) : NO_CODE;
}

TesselPushActivityRequest::TesselPushActivityRequest(Activity activity, NetworkCallback resultCallback)
    : activityName(std::move(activity.name)),
      params(std::move(activity.parameters)),
      networkReponseModel(std::move(activity.model)),
      callback(std::move(resultCallback))
{
}

Activity TesselPushActivityRequest::Initialize()
{
    // Must precede the copy below. The activity shares the response model with the request, which
    // can thus read the merged answer later.
    InitializeResponseModel();
    return {activityName, params, networkReponseModel, isQueued};
}

void TesselPushActivityRequest::OnCallback(bool success, const Json& rawData)
{
    // A soft error arrives with success true, so it raises activitySuccess as well; only the
    // general callback below tells its code.
    if (success) {
        activitySuccess();
    } else {
        activityFailed(CodeOf(rawData));
    }
    callback(success, CodeOf(rawData));
}

TesselPullModelRequest::TesselPullModelRequest(Ref<Object> target, NetworkCallback resultCallback, bool usesIdentifier)
    : targetModel(std::move(target)), useIdentifier(usesIdentifier), callback(std::move(resultCallback))
{
}

std::string TesselPullModelRequest::ToString() const
{
    return fmt::format("{0} for model: {1}", TypeName(), targetModel->TypeName());
}

} // namespace Halberd
