/*
 * Adds the toolkit's basic controls to the type registry it is given: texts first, then buttons,
 * toggles, bars and the behaviours that go with them. It is one flat list without conditions, and
 * it holds no state besides the registry passed in.
 */
#include "game/kit/toolkit/WidgetTypes.h"

#include "game/data/ui/InputConfig.h"
#include "game/kit/effects/SwapColorMaterialBehaviour.h"
#include "game/kit/toolkit/bars/ProgressBars.h"
#include "game/kit/toolkit/buttons/ButtonAudioClipViews.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/kit/toolkit/buttons/HBButtonFMODView.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/HB_Button.h"
#include "game/kit/toolkit/buttons/HB_StateButton.h"
#include "game/kit/toolkit/buttons/RegisterButtonView.h"
#include "game/kit/toolkit/buttons/SkipMotionButton.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/kit/toolkit/buttons/standard/ButtonAnimationBehavior.h"
#include "game/kit/toolkit/buttons/standard/HB_BasicPriceButton.h"
#include "game/kit/toolkit/buttons/standard/HB_LoadingButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/buttons/standard/SwitchButtons.h"
#include "game/kit/toolkit/text/BestFitLines.h"
#include "game/kit/toolkit/text/ClickableCustomText.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/text/LocalizedTextSizeView.h"
#include "game/kit/toolkit/text/ScrollableText.h"
#include "game/kit/toolkit/text/StrikethroughText.h"
#include "game/kit/toolkit/text/TranslateTextView.h"
#include "game/kit/toolkit/text/WholeTextPlace.h"
#include "game/kit/toolkit/text/WholeTextWidth.h"
#include "game/kit/toolkit/toggles/CheckBoxWidget.h"
#include "game/kit/toolkit/toggles/HB_ToggleTabs.h"
#include "game/kit/toolkit/toggles/LineToggle.h"
#include "game/kit/toolkit/toggles/LineToggleWidget.h"
#include "game/kit/toolkit/toggles/OnOffWidget.h"
#include "game/kit/toolkit/toggles/Sliders.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/kit/toolkit/widgets/RadialChartWidget.h"

namespace Halberd {

// Each class is passed as a template argument, so its header has to be included above. When a
// widget is added or renamed, change the include and the entry here together, since a class
// missing from the list is not registered by this function.
void RegisterWidgetTypes(TypeRegistry& types)
{
    types.Add<CustomText, ClickableCustomText, StrikethroughText, VerticalScrollableText>();
    // InputConfig is the exception in this group: its header comes from the game's UI data, not
    // from the toolkit's text folder.
    types.Add<TranslateTextView, LocalizedTextSizeView, BestFitLines, WholeTextWidth, WholeTextPlace, InputConfig>();

    types.Add<HB_Button, HB_TextButton, HB_StateButton, HB_BaseButton, SkipMotionButton, ButtonIconComponent>();
    types.Add<HB_StandardButton, HB_StandardIconButton, HB_TokenRequestButton, HB_LoadingButton>();
    types.Add<HB_BasicPriceButton, HB_TitlePriceButton, HB_SwitchButton, HB_TabTextButton, HB_IconSwitchButton>();

    types.Add<HB_ToggleTabs, HB_Slider, SliderOnRelease, CheckBoxWidget, OnOffWidget, LineToggle, LineToggleWidget>();
    types.Add<BadgeNotificationWidget>();
    types.Add<RadialChartWidget>();
    types.Add<IncrementalProgressBarWidget, ProgressWidget>();
    // SwapColorMaterialBehaviour comes from the effects folder, but is registered here beside the
    // order buttons.
    types.Add<HB_OrderSwitchButton, HB_SelectOrderButton, HB_SelectSoldierOrderButton, SwapColorMaterialBehaviour>();
    types.Add<ButtonAnimationBehavior, ButtonAnimationStruct, HBButtonFMODView, RegisterButtonView>();
    types.Add<AbstractButtonAudioClipView, AbstractStateButtonAudioClipView>();
}

} // namespace Halberd
