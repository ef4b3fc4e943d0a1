/*
 * Adds the UI's types to the registry that the caller passes in, grouped by canvas, graphics,
 * text, layout and controls.
 */
#include "engine/ui/UITypes.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/MeshModifiers.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextFitGroup.h"

namespace Engine {

// Keeps no state of its own; what is known afterwards lies in the registry. The types are template
// arguments, fixed when this is compiled, so a new UI type needs its name in one of these lists as
// well as an include that declares it.
void RegisterUITypes(TypeRegistry& types)
{
    types.Add<RectTransform, Canvas, CanvasGroup, CanvasScaler>();
    types.Add<Image, RawImage, Mask, RectMask, Outline, Shadow>();
    types.Add<Font, Text, TextFitGroup>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    types.Add<LayoutElement, ContentSizeFitter, AspectRatioFitter>();
    types.Add<Button, Dropdown, InputField, Scrollbar, ScrollView, Slider, Toggle, ToggleGroup>();
}

} // namespace Engine
