#pragma once

#include "base/object/Global.h"
#include "engine/assets/AssetLibrary.h"
#include "game/app/ApplicationParts.h"
#include "game/bundles/BundleSettings.h"
#include "game/bundles/Bundles.h"

namespace Halberd {

/// Game's own parts, for a test that downloads nothing: every asset comes from what the test has mounted, and every
/// bundle counts as loaded.
namespace BuiltInAssets {

/// Call before Game is first used.
inline void Install()
{
    Global<BundleSettings>().isContentUnbundled = true;
    ApplicationParts::Install();
    Bundles::Instance().ForceInit();
}

} // namespace BuiltInAssets

} // namespace Halberd
