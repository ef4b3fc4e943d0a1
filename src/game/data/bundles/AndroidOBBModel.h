#pragma once

#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// Whether start-up checks for Android's expansion file, and fetches it when it is missing.
class AndroidOBBModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(AndroidOBBModel, AbstractStateModel);

public:
    static constexpr bool IS_OBB_CHECK_ENABLED = true;

    static bool IsObbDownloadEnabled() { return IS_OBB_CHECK_ENABLED && Global<SharedSymbols>().IS_ON_ANDROID_DEVICE; }
};

} // namespace Halberd
