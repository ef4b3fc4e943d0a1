#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/rendering/RenderConfig.h"

namespace Halberd {

/// The look of each application state, filled at start-up.
class LightingModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(LightingModel, AbstractStateModel);

public:
    OrderedMap<const TypeInfo*, Ref<RenderConfig>> applicationStateToRenderSettings;
    Ref<RenderConfig> battleCinematicRenderSettings;
};

} // namespace Halberd
