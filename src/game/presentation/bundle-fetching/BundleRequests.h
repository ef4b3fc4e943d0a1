#pragma once

#include "game/bundles/LoadBundleRequests.h"

namespace Halberd {

class UIModel;

// How screens ask for bundles: the download indicator comes up, and a request that cannot start is only logged.
// `uiModel` is empty until Tessel is ready.

void RequireBundle(Handle<UIModel> uiModel, const std::string& name, BundleCallback onSuccess, BundleCallback onFail);
void RequireBundles(Handle<UIModel> uiModel, const std::vector<std::string>& names, Action onSuccess,
                    BundleCallback onFail);

} // namespace Halberd
