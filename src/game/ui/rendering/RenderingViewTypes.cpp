/*
 * Registers the post-processing views, the effect components of UI graphics and the view that
 * sizes the weapon preview's texture, in one pass over the given registry.
 */
#include "game/ui/rendering/RenderingViewTypes.h"

#include "game/kit/effects/BeveledGraphicView.h"
#include "game/kit/effects/GlitchEffects.h"
#include "game/kit/effects/HaloGraphicViews.h"
#include "game/kit/effects/LockedSoldierBehaviour.h"
#include "game/kit/effects/UIChromaticBehaviour.h"
#include "game/ui/rendering/PostProcessViews.h"
#include "game/ui/rendering/WeaponRenderTextureRatioView.h"

namespace Halberd {

void RegisterRenderingViewTypes(TypeRegistry& types)
{
    // These four are the views that PostProcessViews.h declares; a view added there needs its
    // place in this list.
    types.Add<PostProcessLayerView, PostProcessVolumeView, RenderSettingsView, PostProcessAnimationView>();
    types.Add<BevelAndHaloGraphicView, BeveledHaloGraphicView, BeveledGraphicView, UIChromaticBehaviour>();
    types.Add<LockedSoldierBehaviour>();
    types.Add<WeaponRenderTextureRatioView>();
    types.Add<AnalogGlitchComponent, GlitchMaterialAnimator, RandomUVWarpingBehaviour>();
}

} // namespace Halberd
