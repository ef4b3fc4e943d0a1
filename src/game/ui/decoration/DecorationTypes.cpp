/*
 * Adds the decoration types to the registry it is given. The list is kept by hand: a new type
 * needs its header above and its name in one of the calls, and the code still compiles if it is
 * forgotten.
 */
#include "game/ui/decoration/DecorationTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/ui/decoration/animators/AnimatorBehaviours.h"
#include "game/ui/decoration/animators/TileAnimations.h"
#include "game/ui/decoration/flares/FlareLineBehaviour.h"
#include "game/ui/decoration/flares/GlowingTileBorderBehaviour.h"
#include "game/ui/decoration/graphics/ScaledUIMeshEffectComponent.h"
#include "game/ui/decoration/graphics/SimpleImage.h"
#include "game/ui/decoration/graphics/UILineRenderer.h"
#include "game/ui/decoration/placement/NotifyOnLayoutComplete.h"
#include "game/ui/decoration/placement/Placement.h"
#include "game/ui/decoration/placement/ScreenShapeOffset.h"
#include "game/ui/decoration/placement/ScreenShapeZoom.h"
#include "game/ui/decoration/text/GlowingTextView.h"
#include "game/ui/decoration/text/TextGlitchAppear.h"

namespace Halberd {

void RegisterDecorationTypes(TypeRegistry& types)
{
    types.Add<SimpleImage, SimpleBorder, ScaledUIMeshEffectComponent, UILineRenderer, UIRenderedLineWidget>();
    types.Add<FlareLineBehaviour, GlowingTileBorderBehaviour, TileAnimationStruct, BorderAnimationStruct>();
    types.Add<UISparksParticlesBehaviour, AnimatorDisabler, AnimatedPanBehaviour>();
    types.Add<Autoscroll, HorizontalParallaxBehaviour, PosAleatoireScript, ScreenRatioBehaviour>();
    // Only the types are named here; the fields of ScreenShapeZoom, for one, are bound to their
    // names in its own Describe.
    types.Add<ScreenShapeOffset, ScreenShapeZoom>();
    // The lower-case textGlitchAppearGroup is the class's own spelling, so it can't be changed
    // here alone.
    types.Add<NotifyOnLayoutComplete, TextGlitchAppear, textGlitchAppearGroup, GlowingTextView>();
}

} // namespace Halberd
