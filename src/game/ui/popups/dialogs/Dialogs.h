#pragma once

#include "game/ui/popups/dialogs/BaseDialogs.h"

namespace Halberd {

/// Tells the player something, and closes on its one button.
///
///     YesPopup::Open({{.title = title, .description = text}, {this, &Shop::OnUnderstood}});
class YesPopup final : public BaseYesPopup<YesPopup, YesPopupContext>
{
    DECLARE_TYPE(YesPopup, BaseYesPopup);

protected:
    /// A notice with nothing to say beyond its title closes up over its description's room, so that its button stands
    /// under the title rather than below an empty well.
    void Initialize() override;
};

/// Asks the player to confirm or to cancel.
class YesNoPopup final : public BaseYesNoPopup<YesNoPopup>
{
    DECLARE_TYPE(YesNoPopup, BaseYesNoPopup);
};

/// The same with an extra line, such as a warning.
class YesNoWithFeedbackPopup final : public BaseYesNoPopup<YesNoWithFeedbackPopup, YesNoWithFeedbackPopupContext>
{
    DECLARE_TYPE(YesNoWithFeedbackPopup, BaseYesNoPopup);

public:
    static void Describe(TypeBuilder<YesNoWithFeedbackPopup>& type);

private:
    void Initialize() override;

    Handle<SceneObject> _feedbackParent;
    Handle<CustomText> _feedbackText;
};

/// A notice whose button opens a web page, as often as it is tapped. It never closes by itself.
class ExternalURLPopup final : public InfoPopup<ExternalURLPopup, ExternalUrlPopupContext>
{
    DECLARE_TYPE(ExternalURLPopup, InfoPopup);

public:
    int Priority() const override { return PopupPriority::HIGH; }

private:
    void OnConfirmButtonClickHandler(int state) override;
};

} // namespace Halberd
