#include "game/ui/rendering/RenderingViewTypes.h"

#include "game/ui/effects/UIChromaticBehaviour.h"
#include "game/ui/rendering/PostProcessViews.h"

namespace Halberd {

void RegisterRenderingViewTypes(TypeRegistry& types)
{
    types.Add<PostProcessLayerView, PostProcessVolumeView, RenderSettingsView, PostProcessAnimationView>();
    types.Add<UIChromaticBehaviour>();
}

} // namespace Halberd
