/*
 * Shows two consent boxes, stores the answers as preferences and opens the legal texts. Initialize
 * prepares the buttons and fills the boxes; clicking a box only shows a floating explanation, and
 * nothing is stored until OnValidate writes both answers. Cancelling closes the popup and leaves
 * the preferences untouched. Whether this is the first session decides if Cancel is offered, how
 * the boxes start and whether accepting is followed by a confirmation.
 */
#include "game/ui/system/consent/GDPRPopup.h"

#include "engine/device/Preferences.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/localization/Localization.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/sections/FoldableInfoWidget.h"
#include "game/kit/toolkit/toggles/CheckBoxWidget.h"
#include "game/tracking/ThirdPartyTrackingCommands.h"
#include "game/tracking/events/ConsentPopupAttribute.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

namespace {

/// Seconds for which the meaning of a ticked or cleared box shows.
constexpr float CHECK_INFO_DURATION = 3;

/// Both consents are given until the player says otherwise.
bool IsOptedIn(const char* key)
{
    // A missing key reads as 1. A stored value other than 1 counts as a refusal.
    return Global<Preferences>().GetInt(key, 1) == 1;
}

// Writes the 1 or 0 that IsOptedIn compares against, so the two must change together.
void StoreChoice(const char* key, const CheckBoxWidget& checkBox)
{
    Global<Preferences>().SetInt(key, checkBox.IsChecked() ? 1 : 0);
}

void ShowCheckInfo(CheckBoxWidget& checkBox, LocalizationKey info)
{
    // The text is attached to the box that was clicked, so the player sees which choice it
    // explains.
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &checkBox.Owner(),
        .text = info.GetReadable(),
        .duration = CHECK_INFO_DURATION,
    });
}

} // namespace

void GDPRPopup::Describe(TypeBuilder<GDPRPopup>& type)
{
    type.Mark(ConsentPopupAttribute{});
    // The fields are required because the code below uses them without testing for null, except in
    // OnDestroy.
    type.Field("validateButton", &GDPRPopup::_validateButton).Required();
    type.Field("cancelButton", &GDPRPopup::_cancelButton).Required();
    type.Field("termOfUseButton", &GDPRPopup::_termOfUseButton).Required();
    type.Field("EULAButton", &GDPRPopup::_eulaButton).Required();
    type.Field("privatePolicyButton", &GDPRPopup::_privatePolicyButton).Required();
    type.Field("foldableInfoWidget", &GDPRPopup::_foldableInfoWidget).Required();
    type.Field("personalOffersCheckBox", &GDPRPopup::_personalOffersCheckBox).Required();
    type.Field("targetedAdsTrackingCheckBox", &GDPRPopup::_targetedAdsTrackingCheckBox).Required();
}

void GDPRPopup::Initialize()
{
    _validateButton->InitButton();
    // SetState fills in the title and callback of one state and ChangeState selects it, so both
    // calls have to name the same state.
    _validateButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                              {.callback = {this, &GDPRPopup::OnValidate}, .title = "ACCEPT"_key.GetReadable(true)});
    _validateButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    _cancelButton->InitButton();
    _cancelButton->SetState(ButtonStateEnum::BAD_ACTION,
                            {.callback = {this, &GDPRPopup::OnCancel}, .title = "CANCEL"_key.GetReadable(true)});
    _cancelButton->ChangeState(ButtonStateEnum::BAD_ACTION);

    // The three links differ only in title and handler, so the handler comes in as a member
    // pointer and is bound to this popup.
    const auto initLink = [this](HB_StandardButton& button, void (GDPRPopup::*open)(int), LocalizationKey title) {
        button.InitButton();
        button.SetState(ButtonStateEnum::NORMAL, {.callback = {this, open}, .title = title.GetReadable(true)});
        button.ChangeState(ButtonStateEnum::NORMAL);
    };
    initLink(*_termOfUseButton, &GDPRPopup::OnTermOfUse, "TERMS_OF_USE"_key);
    initLink(*_eulaButton, &GDPRPopup::OnEULA, "EULA"_key);
    initLink(*_privatePolicyButton, &GDPRPopup::OnPrivatePolicy, "PRIVACY_POLICY"_key);

    _personalOffersCheckBox->onButtonClicked.Bind({this, &GDPRPopup::OnPersonalOffersClicked});
    _targetedAdsTrackingCheckBox->onButtonClicked.Bind({this, &GDPRPopup::OnTargetedAdsTrackingClicked});

    _foldableInfoWidget->Init();
    _foldableInfoWidget->Owner().SetActive(true);
    // The details start folded, and the player opens them on demand.
    _foldableInfoWidget->Fold();

    const bool isFirstSession = ApplicationModel::IsFirstSession();
    // Hidden in the first session, which leaves accepting as the way on.
    _cancelButton->Owner().SetActive(!isFirstSession);
    // In the first session both boxes start ticked, whatever is stored. Later a stored 0 gives a
    // cleared box, and a key never written gives a ticked one. OnValidate must keep the same
    // pairing of box and key.
    _personalOffersCheckBox->SetCheckBox(isFirstSession || IsOptedIn(PrefHelper::GDPR_ANALYTICS));
    _targetedAdsTrackingCheckBox->SetCheckBox(isFirstSession || IsOptedIn(PrefHelper::GDPR_MARKETING));
}

void GDPRPopup::OnDestroy()
{
    // The boxes may be destroyed before the popup, so each handle is tested before its binding is
    // removed.
    if (_personalOffersCheckBox) {
        _personalOffersCheckBox->onButtonClicked.UnbindAll(this);
    }
    if (_targetedAdsTrackingCheckBox) {
        _targetedAdsTrackingCheckBox->onButtonClicked.UnbindAll(this);
    }
}

void GDPRPopup::OnValidate(int)
{
    // Both answers are stored before the command below is dispatched, so the preferences already
    // hold the new choice when it runs.
    StoreChoice(PrefHelper::GDPR_ANALYTICS, *_personalOffersCheckBox);
    StoreChoice(PrefHelper::GDPR_MARKETING, *_targetedAdsTrackingCheckBox);
    // The first session stores the answers and closes, with neither a confirmation nor an update
    // command.
    if (!ApplicationModel::IsFirstSession()) {
        YesPopup::Open({{
            .title = "GDPR_CONFIRM_TITLE"_key.GetReadable(true),
            .description = "GDPR_CONFIRM_MESSAGE"_key.GetReadable(),
            .confirmButtonTitle = "GDPR_CONFIRM_SAVING"_key.GetReadable(true),
        }});
        Dispatch(UpdateGdprSettingsCommand());
    }
    Close();
}

void GDPRPopup::OnPersonalOffersClicked(bool isChecked)
{
    // The text follows the new state of the box, which is not saved yet.
    const LocalizationKey info =
        isChecked ? "GDPR_CHECK_PERSONAL_OFFERS_INFO_ON"_key : "GDPR_CHECK_PERSONAL_OFFERS_INFO_OFF"_key;
    ShowCheckInfo(*_personalOffersCheckBox, info);
}

void GDPRPopup::OnTargetedAdsTrackingClicked(bool isChecked)
{
    const LocalizationKey info =
        isChecked ? "GDPR_CHECK_TRACKING_ADS_INFO_ON"_key : "GDPR_CHECK_TRACKING_ADS_INFO_OFF"_key;
    ShowCheckInfo(*_targetedAdsTrackingCheckBox, info);
}

void GDPRPopup::OnTermOfUse(int)
{
    // The three legal addresses come from the deployment settings, so they can differ between
    // deployments.
    ApplicationModel::OpenURL(Global<DeploymentSettings>().termsOfUseUrl);
}

void GDPRPopup::OnEULA(int)
{
    ApplicationModel::OpenURL(Global<DeploymentSettings>().eulaUrl);
}

void GDPRPopup::OnPrivatePolicy(int)
{
    ApplicationModel::OpenURL(Global<DeploymentSettings>().privacyPolicyUrl);
}

} // namespace Halberd
