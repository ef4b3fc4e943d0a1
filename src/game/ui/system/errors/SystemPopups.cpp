/*
 * Fills two popups from data that their openers have already prepared. The error popup reads its
 * texts from the player session model, while the loading popup takes its single line from its
 * context. Only the error popup acts on a press: it closes and may then switch the application
 * state.
 */
#include "game/ui/system/errors/SystemPopups.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/Localization.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void SoftErrorPopup::Describe(TypeBuilder<SoftErrorPopup>& type)
{
    type.Field("title", &SoftErrorPopup::_title).Required();
    type.Field("description", &SoftErrorPopup::_description).Required();
    type.Field("portrait", &SoftErrorPopup::_portrait).Required();
    type.Field("validateButton", &SoftErrorPopup::_validateButton).Required();
}

void SoftErrorPopup::Initialize()
{
    // Must come before RefreshAll, which reads the texts through this handle.
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _validateButton->InitButton();
    _validateButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &SoftErrorPopup::OnContinue},
                                                        .title = "CONTINUE_BUTTON"_key.GetReadable(true)});
    _validateButton->ChangeState(ButtonStateEnum::NORMAL);
    RefreshAll();
}

// Can be called again while the popup is open to show newer texts from the model. It goes through
// the virtual setters, so a derived popup's styling is applied each time.
void SoftErrorPopup::RefreshAll()
{
    SetTitle(_playerSessionModel->softErrorTitle);
    SetDescription(_playerSessionModel->softErrorDescription);
}

void SoftErrorPopup::SetTitle(const std::string& title)
{
    _title->SetText(title);
}

void SoftErrorPopup::SetDescription(const std::string& description)
{
    _description->SetText(description);
}

void SoftErrorPopup::OnContinue(int)
{
    Close();
    // A null state means that the request asked for no change, so the player stays where they are.
    if (const TypeInfo* state = _playerSessionModel->softErrorApplicationState) {
        StateMachine().SetState(*state, /*preserveHistory=*/false);
    }
}

void LoadingServerPopup::Describe(TypeBuilder<LoadingServerPopup>& type)
{
    type.Field("title", &LoadingServerPopup::_title).Required();
}

void LoadingServerPopup::Initialize()
{
    // Without a context the title keeps the template's text.
    if (HasContext()) {
        _title->SetText(Context());
    }
}

} // namespace Halberd
