/*
 * Gives single and multiple bundle loads one common path. Both public functions pack their
 * arguments into a parameter and build the matching request, then Require starts it and keeps
 * exceptions from reaching the caller.
 */
#include "game/presentation/bundle-fetching/BundleRequests.h"

#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"
#include "game/bundles/Bundles.h"
#include "game/data/session/UIModel.h"

namespace Halberd {
namespace {

// `names` serves only the log, as the request already holds what it loads.
template <class Request>
void Require(Handle<UIModel> uiModel, const std::string& names, Ref<Request> request)
{
    try {
        Bundles& bundles = Bundles::Instance();
        // The indicator is left as it is when there is no UI model or when the bundles are already
        // proceeding.
        if (uiModel && !bundles.State().IsProceeding()) {
            uiModel->SetInGameDownloadingDisplayed(true);
        }
        bundles.Load(std::move(request));
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Failed on RequireBundle(" + names + ")", exception);
    }
}

} // namespace

void RequireBundle(Handle<UIModel> uiModel, const std::string& name, BundleCallback onSuccess, BundleCallback onFail)
{
    const LoadBundleRequest::Parameter parameter{
        .assetBundleName = name, .successCallback = std::move(onSuccess), .failCallback = std::move(onFail)};
    Require(uiModel, name, New<LoadBundleRequest>(parameter));
}

void RequireBundles(Handle<UIModel> uiModel, const std::vector<std::string>& names, Action onSuccess,
                    BundleCallback onFail)
{
    const MultiBundlesParameter parameter{
        .assetBundleNames = names, .successCallback = std::move(onSuccess), .failCallback = std::move(onFail)};
    Require(uiModel, Strings::Join(names, ","), New<LoadMultiBundlesRequest>(parameter));
}

} // namespace Halberd
