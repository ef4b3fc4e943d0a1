/*
 * Finishes the concrete dialogs: each Initialize lets the base write the context's texts and then
 * fits the layout to them.
 */
#include "game/ui/popups/dialogs/Dialogs.h"

#include "engine/ui/canvas/RectTransform.h"
#include "game/data/application/ApplicationModel.h"

namespace Halberd {

void YesPopup::Initialize()
{
    Super::Initialize();
    if (!_description->GetText().empty()) {
        return;
    }
    RectTransform& description = RectTransform::Of(_description->Owner());
    RectTransform& root = RectTransform::Of(Root());
    _description->Owner().SetActive(false);
    // The new height comes from both current sizes: a root 400 high with a description of 120
    // becomes 280 high.
    root.SetSize(Axis::VERTICAL, root.Size().y - description.Size().y);
}

void YesNoWithFeedbackPopup::Describe(TypeBuilder<YesNoWithFeedbackPopup>& type)
{
    type.Field("feedbackParent", &Self::_feedbackParent).Required();
    type.Field("feedbackText", &Self::_feedbackText).Required();
}

void YesNoWithFeedbackPopup::Initialize()
{
    Super::Initialize();
    // Without a context the line is empty, and its parent is hidden too.
    const ReadableText feedback = HasContext() ? Context().feedback : ReadableText();
    _feedbackText->SetText(feedback);
    _feedbackParent->SetActive(!feedback.text.empty());
}

void ExternalURLPopup::OnConfirmButtonClickHandler(int)
{
    ApplicationModel::OpenURL(Context().url);
}

} // namespace Halberd
