#pragma once

#include "base/math/Rect.h"
#include "framework/tessel/AbstractService.h"

namespace Halberd {

class SafeAreaModel;

/// Measures the safe area at every frame and writes it into the context's SafeAreaModel when it has changed, so that
/// the model's listeners run only on real changes.
class NotchDetectionService : public Tessel::AbstractService
{
    DECLARE_TYPE(NotchDetectionService, AbstractService);

protected:
    void Start() override;

    /// Writes the area when it differs from the model's.
    void Publish(const Rect& area);

    Handle<SafeAreaModel> safeAreaModel;
};

/// For the platforms whose screen reports its own safe area, which is every one that this game runs on.
class DefaultNotchDetectionService final : public NotchDetectionService
{
    DECLARE_TYPE(DefaultNotchDetectionService, NotchDetectionService);

private:
    void Update() override;
};

} // namespace Halberd
