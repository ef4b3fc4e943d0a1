/*
 * Backs three small components that show what their owners give them: a settings tile, a credits
 * line and a changed value. The tile reports a click through its signal and sends animation
 * events, but it does not select itself; its owner does that with SelectTile and DeselectTile.
 */
#include "game/ui/system/widgets/ShellWidgets.h"

#include "base/text/Unicode.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameAccessor.h"
#include "game/helpers/text/TextExtension.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

void SettingTileWidget::Describe(TypeBuilder<SettingTileWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("border", &Self::_border).Required();
}

void SettingTileWidget::Init(int index)
{
    _settingIndex = index;
    // The button is looked up on the background's object, so that object must carry an
    // HB_BaseButton.
    _tileButton = &_background->Owner().RequireComponent<HB_BaseButton>();
    _tileButton->onClick.Add({this, &Self::OnClicked});
}

void SettingTileWidget::OnClicked(int)
{
    onTileClicked.Execute(_settingIndex);
    SendEvent("EvSettingAnimClick");
    // This event carries the object's name: a tile named "Audio" sends "AudioEvAnimLeftLight".
    // Renaming the object therefore changes the events it sends, here and on selection.
    SendEvent(Owner().Name() + "EvAnimLeftLight");
}

void SettingTileWidget::SelectTile()
{
    _border->SetColor(CustomColorHelper::ACTIVE_BLUE);
    SendEvent(Owner().Name() + "EvSettingSelected");
}

void SettingTileWidget::DeselectTile()
{
    _border->SetColor(CustomColorHelper::DISABLE_GREY);
    SendEvent(Owner().Name() + "EvSettingNotSelected");
}

void SettingTileWidget::SendEvent(const std::string& eventName) const
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = eventName, .isDelayed = true});
}

void CreditLineGUIElement::Describe(TypeBuilder<CreditLineGUIElement>& type)
{
    type.Field("textGUI", &Self::_textGUI).Required();
}

void CreditLineGUIElement::SetValue(const std::string& value, bool toUppercase)
{
    // The object keeps the value as it was given, even when the text shows it in capitals.
    Owner().SetName(value);
    _textGUI->SetText(toUppercase ? Unicode::ToUpper(value) : value);
}

void ValueChangedWidget::Describe(TypeBuilder<ValueChangedWidget>& type)
{
    type.Field("icon", &Self::_icon);
    type.Field("mainText", &Self::_mainText);
    type.Field("value", &Self::_value);
    type.Field("deltaValue", &Self::_deltaValue);
    type.Field("motionGroup", &Self::_motionGroup).Required();
}

void ValueChangedWidget::OnCreate()
{
    // Done at creation, so that callers of GetMotionGroup receive a group whose clips are set up.
    _motionGroup->InitClipCollection();
}

void ValueChangedWidget::SetIcon(Ref<Sprite> sprite)
{
    // The icon is not a required field, so a widget without one ignores the sprite.
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

std::string ValueChangedWidget::MainText() const
{
    return TextExtension::GetText(_mainText.Get());
}

void ValueChangedWidget::SetMainText(std::string_view text)
{
    // The capitals are written into the text itself, so MainText reads back capitals and not the
    // caller's spelling.
    TextExtension::SetText(_mainText.Get(), Unicode::ToUpper(text));
}

std::string ValueChangedWidget::Value() const
{
    return TextExtension::GetText(_value.Get());
}

void ValueChangedWidget::SetValue(std::string_view text)
{
    TextExtension::SetText(_value.Get(), text);
}

std::string ValueChangedWidget::DeltaValue() const
{
    return TextExtension::GetText(_deltaValue.Get());
}

void ValueChangedWidget::SetDeltaValue(std::string_view text)
{
    TextExtension::SetText(_deltaValue.Get(), text);
}

} // namespace Halberd
