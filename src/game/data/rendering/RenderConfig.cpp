/*
 * Registers the fields of the rendering assets by name. A master lists the configurations; each
 * pairs an application state with a post-processing profile and a visual setting.
 */
#include "game/data/rendering/RenderConfig.h"

#include "base/types/MathCodecs.h"

namespace Halberd {

void VisualConfig::Describe(TypeBuilder<VisualConfig>& type)
{
    type.Field("shadowProjection", &Self::shadowProjection);
    type.Field("shadowDistance", &Self::shadowDistance);
    type.Field("emissivePower", &Self::emissivePower);
    type.Field("smoothnessAdd", &Self::smoothnessAdd);
    type.Field("windSpeed", &Self::windSpeed);
    type.Field("windDistortion", &Self::windDistortion);
}

void VisualConfigFull::Describe(TypeBuilder<VisualConfigFull>& type)
{
    // Only the members that this class adds are listed; the shadow, shader and wind values are
    // described by VisualConfig.
    type.Field("ambientColor", &Self::ambientColor);
    type.Field("skybox", &Self::skybox);
    type.Field("realtimeShadowColor", &Self::realtimeShadowColor);
    type.Field("fogEnabled", &Self::fogEnabled);
    type.Field("fogColor", &Self::fogColor);
    type.Field("fogStartDist", &Self::fogStartDist);
    type.Field("fogEndDist", &Self::fogEndDist);
}

void RenderConfig::Describe(TypeBuilder<RenderConfig>& type)
{
    type.Field("state", &Self::state);
    type.Field("postProcessingProfile", &Self::postProcessingProfile);
    // The one field marked as required. Its type is the base class, so it can also refer to a
    // VisualConfigFull with fog and sky.
    type.Field("visualSetting", &Self::visualSetting).Required();
}

void RenderConfigsMaster::Describe(TypeBuilder<RenderConfigsMaster>& type)
{
    type.Field("settings", &Self::settings);
}

} // namespace Halberd
