/*
 * Makes two buttons from one template and shows one of them as chosen. InitOnOff gives each button
 * its looks and callbacks by state; after that, Refresh alone picks the states, from the value and
 * the lock. A click goes through Choose, which updates the switch and then raises the signal,
 * whereas changes made by code only update it. The titles and both refresh calls use the buttons,
 * so InitOnOff has to come first.
 */
#include "game/kit/toolkit/toggles/OnOffWidget.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

using namespace CustomColorHelper;

void OnOffWidget::Describe(TypeBuilder<OnOffWidget>& type)
{
    type.Field("onOffButtonTemplate", &Self::_onOffButtonTemplate).Required();
    type.Field("onButtonParent", &Self::_onButtonParent).Required();
    type.Field("offButtonParent", &Self::_offButtonParent).Required();
}

void OnOffWidget::InitOnOff(OffButtonFeedback offButtonFeedback)
{
    using enum ButtonStateEnum;
    Owner().RequireComponent<Image>().SetColor(BLUE_ONOFF_BG);
    _onButton = &CreateButton(*_onButtonParent);
    _offButton = &CreateButton(*_offButtonParent);

    const bool isNegative = offButtonFeedback == OffButtonFeedback::NEGATIVE_FEEDBACK;
    // The title colour of a side that isn't chosen. Negative feedback overrides it for the off
    // button, so there the on side idles in CLEAR_BLUE and the off side in ALERT_RED.
    const Color idleTitle = offButtonFeedback == OffButtonFeedback::STANDARD_FEEDBACK ? PUR_WHITE : CLEAR_BLUE;
    const ButtonCallback chooseOn{this, [this](int) { Choose(true); }};
    const ButtonCallback chooseOff{this, [this](int) { Choose(false); }};
    const ButtonCallback reportLock{this, [this](int) { onLockClicked.Execute(); }};
    // Has no callback, so tapping the side already chosen reports nothing.
    const BaseButtonStateContext chosen(nullptr, PUR_WHITE, PUR_WHITE);

    _onButton->SetState(NORMAL, BaseButtonStateContext(chooseOn, TRANSPARENT, idleTitle));
    _onButton->SetState(SELECTED, chosen);
    _offButton->SetState(NORMAL, BaseButtonStateContext(chooseOff, TRANSPARENT, isNegative ? ALERT_RED : idleTitle));
    _offButton->SetState(SELECTED, isNegative ? BaseButtonStateContext(nullptr, PUR_RED, PUR_BLACK) : chosen);
    // Only the off button gets a LOCK state, as Refresh locks no other. Its callback reports the
    // tap and leaves the value as it is.
    _offButton->SetState(LOCK, BaseButtonStateContext(reportLock, TRANSPARENT, LOCKED_BLUE_01));
    Refresh();
}

void OnOffWidget::SetTitles(const ReadableText& onTitle, const ReadableText& offTitle)
{
    _onButton->RefreshTitle(onTitle);
    _offButton->RefreshTitle(offTitle);
}

void OnOffWidget::RefreshOnOffWidget(bool isOn)
{
    _isOn = isOn;
    Refresh();
}

void OnOffWidget::RefreshOnOffStatus(OnOffStatusEnum status)
{
    // The new status is stored before the comparison, so Refresh already sees it. Repeating a
    // status does nothing, and going from LOCK_ON to FREE keeps the value, so a switch turned on
    // by the lock stays on.
    if (std::exchange(_onOffStatus, status) != status) {
        RefreshOnOffWidget(_isOn || status == OnOffStatusEnum::LOCK_ON);
    }
}

HB_BaseButton& OnOffWidget::CreateButton(RectTransform& parent) const
{
    HB_BaseButton& button = Instantiate(*_onOffButtonTemplate, &parent.Owner()).RequireComponent<HB_BaseButton>();
    RectTransform& rect = button.GetRectTransform();
    // Taken before the anchor changes, since the offsets then define the height anew: a button 40
    // high gets offsets of -20 and 20 and stays 40 high about its anchor.
    const float halfHeight = rect.Size().y / 2;
    rect.SetAnchor(Anchor::FILL_ROW);
    rect.SetOffsets({0, -halfHeight}, {0, halfHeight});
    button.InitButton();
    return button;
}

void OnOffWidget::Choose(bool isOn)
{
    // Updated before the signal, so a listener that reads IsOn gets the new side.
    RefreshOnOffWidget(isOn);
    onButtonClicked.Execute(isOn);
}

void OnOffWidget::Refresh()
{
    using enum ButtonStateEnum;
    // The lock decides the look by itself here, without reading the value.
    if (_onOffStatus == OnOffStatusEnum::LOCK_ON) {
        _onButton->ChangeState(SELECTED);
        _offButton->ChangeState(LOCK);
    } else {
        _onButton->ChangeState(_isOn ? SELECTED : NORMAL);
        _offButton->ChangeState(_isOn ? NORMAL : SELECTED);
    }
}

} // namespace Halberd
