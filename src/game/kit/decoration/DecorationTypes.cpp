/*
 * Enters the decoration components and assets into the type registry that the caller passes in.
 * The headers above supply the complete types that the template calls need. Each listed type
 * describes its own fields, so a change to a field is made in that type and not here.
 */
#include "game/kit/decoration/DecorationTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/kit/decoration/animators/AnimatorBehaviours.h"
#include "game/kit/decoration/animators/TileAnimations.h"
#include "game/kit/decoration/flares/FlareLineBehaviour.h"
#include "game/kit/decoration/flares/GlowingTileBorderBehaviour.h"
#include "game/kit/decoration/graphics/ScaledUIMeshEffectComponent.h"
#include "game/kit/decoration/graphics/SimpleImage.h"
#include "game/kit/decoration/graphics/UILineRenderer.h"
#include "game/kit/decoration/placement/NotifyOnLayoutComplete.h"
#include "game/kit/decoration/placement/Placement.h"
#include "game/kit/decoration/placement/ScreenShapeOffset.h"
#include "game/kit/decoration/placement/ScreenShapeZoom.h"
#include "game/kit/decoration/text/GlowingTextView.h"
#include "game/kit/decoration/text/TextBacking.h"
#include "game/kit/decoration/text/TextGlitchAppear.h"

namespace Halberd {

void RegisterDecorationTypes(TypeRegistry& types)
{
    // A single Add takes several types, so the grouping into calls is only for reading.
    types.Add<SimpleImage, SimpleBorder, ScaledUIMeshEffectComponent, UILineRenderer, UIRenderedLineWidget>();
    // Assets and components go through the same call: the two animation structs are assets, the
    // two behaviours components.
    types.Add<FlareLineBehaviour, GlowingTileBorderBehaviour, TileAnimationStruct, BorderAnimationStruct>();
    types.Add<UISparksParticlesBehaviour, AnimatorDisabler, AnimatedPanBehaviour>();
    types.Add<Autoscroll, HorizontalParallaxBehaviour, PosAleatoireScript, ScreenRatioBehaviour>();
    types.Add<ScreenShapeOffset, ScreenShapeZoom>();
    types.Add<NotifyOnLayoutComplete, TextGlitchAppear, textGlitchAppearGroup, GlowingTextView, TextBacking>();
}

} // namespace Halberd
