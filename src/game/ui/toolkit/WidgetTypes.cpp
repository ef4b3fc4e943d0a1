/*
 * Adds the toolkit's basic controls, such as texts, buttons, toggles, sliders, badges and progress
 * bars, to a type registry in one call. It creates no widgets and keeps no state: the caller owns
 * the registry, and the types are passed as template arguments.
 */
#include "game/ui/toolkit/WidgetTypes.h"

#include "game/data/ui/InputConfig.h"
#include "game/ui/effects/SwapColorMaterialBehaviour.h"
#include "game/ui/toolkit/bars/ProgressBars.h"
#include "game/ui/toolkit/buttons/ButtonAudioClipViews.h"
#include "game/ui/toolkit/buttons/ButtonStates.h"
#include "game/ui/toolkit/buttons/HBButtonFMODView.h"
#include "game/ui/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/toolkit/buttons/HB_Button.h"
#include "game/ui/toolkit/buttons/HB_StateButton.h"
#include "game/ui/toolkit/buttons/RegisterButtonView.h"
#include "game/ui/toolkit/buttons/SkipMotionButton.h"
#include "game/ui/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/ui/toolkit/buttons/standard/ButtonAnimationBehavior.h"
#include "game/ui/toolkit/buttons/standard/HB_BasicPriceButton.h"
#include "game/ui/toolkit/buttons/standard/HB_LoadingButton.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/ui/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/ui/toolkit/buttons/standard/SwitchButtons.h"
#include "game/ui/toolkit/text/ClickableCustomText.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "game/ui/toolkit/text/LocalizedTextSizeView.h"
#include "game/ui/toolkit/text/ScrollableText.h"
#include "game/ui/toolkit/text/StrikethroughText.h"
#include "game/ui/toolkit/text/TranslateTextView.h"
#include "game/ui/toolkit/toggles/CheckBoxWidget.h"
#include "game/ui/toolkit/toggles/HB_ToggleTabs.h"
#include "game/ui/toolkit/toggles/LineToggle.h"
#include "game/ui/toolkit/toggles/LineToggleWidget.h"
#include "game/ui/toolkit/toggles/OnOffWidget.h"
#include "game/ui/toolkit/toggles/Sliders.h"
#include "game/ui/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/ui/toolkit/widgets/RadialChartWidget.h"

namespace Halberd {

// The groups follow the kind of control, roughly as the toolkit's folders do. A new control needs
// its header among the includes and its name in one of the lists.
void RegisterWidgetTypes(TypeRegistry& types)
{
    types.Add<CustomText, ClickableCustomText, StrikethroughText, VerticalScrollableText>();
    // InputConfig comes from the game's data folder and is no text view, but it is registered
    // along with them.
    types.Add<TranslateTextView, LocalizedTextSizeView, InputConfig>();

    types.Add<HB_Button, HB_TextButton, HB_StateButton, HB_BaseButton, SkipMotionButton, ButtonIconComponent>();
    types.Add<HB_StandardButton, HB_StandardIconButton, HB_TokenRequestButton, HB_LoadingButton>();
    types.Add<HB_BasicPriceButton, HB_TitlePriceButton, HB_SwitchButton, HB_TabTextButton, HB_IconSwitchButton>();

    types.Add<HB_ToggleTabs, HB_Slider, SliderOnRelease, CheckBoxWidget, OnOffWidget, LineToggle, LineToggleWidget>();
    types.Add<BadgeNotificationWidget>();
    types.Add<RadialChartWidget>();
    types.Add<IncrementalProgressBarWidget, ProgressWidget>();
    // The order buttons are grouped with SwapColorMaterialBehaviour, which comes from the effects
    // folder and not from the toolkit.
    types.Add<HB_OrderSwitchButton, HB_SelectOrderButton, HB_SelectSoldierOrderButton, SwapColorMaterialBehaviour>();
    // These are the parts that accompany a button, its animation, sound and registration, and not
    // buttons themselves.
    types.Add<ButtonAnimationBehavior, ButtonAnimationStruct, HBButtonFMODView, RegisterButtonView>();
    types.Add<AbstractButtonAudioClipView, AbstractStateButtonAudioClipView>();
}

} // namespace Halberd
