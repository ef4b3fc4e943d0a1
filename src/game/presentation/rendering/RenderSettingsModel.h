#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/rendering/RenderConfig.h"

namespace Halberd {

/// The look that is in force.
class RenderSettingsModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(RenderSettingsModel, AbstractStateModel);

public:
    const Ref<RenderConfig>& CurrentConfig() const { return _currentConfig; }

    /// Raises both signals, also for the configuration that is current already.
    void SetCurrentConfig(Ref<RenderConfig> config)
    {
        _currentConfig = std::move(config);
        updatingRenderSettings.Execute();
        updatedRenderSettings.Execute();
    }

    Handle<PostProcessVolume> volume;
    /// The moment to show the new profile.
    Signal<> updatingRenderSettings;
    /// The moment to read what is shown.
    Signal<> updatedRenderSettings;

private:
    Ref<RenderConfig> _currentConfig;
};

} // namespace Halberd
