/*
 * Gives configuration jobs their shared first steps: a dependency on the device parameters, the
 * bundle check, and reading a text and testing it for content.
 */
#include "game/startup/config/InitConfigJob.h"

#include "base/types/Type.h"
#include "engine/assets/TextAsset.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameParts.h"
#include "game/startup/jobs/DeviceJobs.h"

namespace Halberd {

void InitConfigJob::Describe(TypeBuilder<InitConfigJob>& type)
{
    type.Mark(DependsOn::Of<InitDeviceParamsJob>());
}

bool InitConfigJob::HasBundle(std::string_view bundleName)
{
    // The order matters: Has is asked only once the bundles are ready.
    return Bundles().IsReady() && Bundles().Has(bundleName);
}

std::string InitConfigJob::LoadText(std::string_view path, std::string_view missingMessage)
{
    const Ref<TextAsset> asset = Assets().Load<TextAsset>(path);
    if (!asset) {
        LiveLogger::LogError(missingMessage);
        return {};
    }
    // Returns a copy, so a worker can own the text independently of the asset.
    return std::string(asset->Text());
}

bool InitConfigJob::CanParse(std::string_view text, std::string_view emptyMessage)
{
    if (text.empty()) {
        LiveLogger::LogError(emptyMessage);
    }
    return !text.empty();
}

} // namespace Halberd
