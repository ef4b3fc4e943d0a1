#pragma once

#include "framework/popups/BasePopup.h"

namespace Halberd {

class CheckBoxWidget;
class FoldableInfoWidget;
class HB_StandardButton;

/// Asks the player's consent to personal offers and to targeted advertising. In the first session accepting is the
/// only way out; later, from the settings, the player may also cancel.
class GDPRPopup final : public BasePopup<GDPRPopup>
{
    DECLARE_TYPE(GDPRPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GDPRPopup>& type);

private:
    void Initialize() override;
    void OnDestroy() override;

    void OnValidate(int);
    void OnCancel(int) { Close(); }
    void OnPersonalOffersClicked(bool isChecked);
    void OnTargetedAdsTrackingClicked(bool isChecked);

    void OnTermOfUse(int);
    void OnEULA(int);
    void OnPrivatePolicy(int);

    Handle<HB_StandardButton> _validateButton;
    Handle<HB_StandardButton> _cancelButton;
    Handle<HB_StandardButton> _termOfUseButton;
    Handle<HB_StandardButton> _eulaButton;
    Handle<HB_StandardButton> _privatePolicyButton;
    Handle<FoldableInfoWidget> _foldableInfoWidget;
    Handle<CheckBoxWidget> _personalOffersCheckBox;
    Handle<CheckBoxWidget> _targetedAdsTrackingCheckBox;
};

} // namespace Halberd
