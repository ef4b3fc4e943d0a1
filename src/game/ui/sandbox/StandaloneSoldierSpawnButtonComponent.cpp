/*
 * Shows one soldier's first name and turns a click on either team button into a signal.
 * SetSoldierConfig must run before the first click, because ClickHandler reads the id without a
 * null test.
 */
#include "game/ui/sandbox/StandaloneSoldierSpawnButtonComponent.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/data/soldiers/SoldierConfig.h"

namespace Halberd {

void StandaloneSoldierSpawnButtonComponent::Describe(TypeBuilder<StandaloneSoldierSpawnButtonComponent>& type)
{
    type.Field("redButton", &Self::_redButton).Required();
    type.Field("blueButton", &Self::_blueButton).Required();
    type.Field("soldierNameText", &Self::_soldierNameText).Required();
}

void StandaloneSoldierSpawnButtonComponent::SetSoldierConfig(Ref<SoldierConfig> config)
{
    // The parameter is empty after the move, so the name is read from the member.
    _soldierConfig = std::move(config);
    _soldierNameText->SetText(_soldierConfig->FirstName());
}

void StandaloneSoldierSpawnButtonComponent::ClickHandler(const std::string& team)
{
    _onClick.Execute(_soldierConfig->id, team);
}

void StandaloneSoldierSpawnButtonComponent::OnStart()
{
    // For a soldier with id 7, this button raises the signal with 7 and "Red".
    _redButton->clicked.Add({this, [this] { ClickHandler("Red"); }});
    _blueButton->clicked.Add({this, [this] { ClickHandler("Blue"); }});
}

} // namespace Halberd
