#pragma once

#include "base/Namespaces.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "framework/core/IModel.h"

namespace Halberd {

/// The share of the display's resolution at which the game is drawn.
class DynamicResolutionModel final : public Object, public Vantor::IModel
{
    DECLARE_TYPE(DynamicResolutionModel, Object);

public:
    float ResolutionScale() const { return _resolutionScale; }

    void SetResolutionScale(float scale)
    {
        if (std::exchange(_resolutionScale, scale) != scale) {
            resolutionScaleChanged.Execute(scale);
        }
    }

    /// Tells nobody.
    void Reset() override { _resolutionScale = 1; }

    Signal<float> resolutionScaleChanged;

private:
    float _resolutionScale = 1;
};

} // namespace Halberd
