/*
 * Fills a toggle with its label, index and interactability, and passes over an empty label by
 * deactivating the object that holds the text, which a later label that isn't empty activates
 * again.
 */
#include "game/kit/toolkit/toggles/LineToggle.h"

#include "engine/ui/text/Text.h"

namespace Halberd {

void LineToggle::Describe(TypeBuilder<LineToggle>& type)
{
    type.Field("text", &Self::_text).Required();
    type.Field("inactivePicto", &Self::_inactivePicto).Required();
    type.Method("ChangeTogglePicto", &Self::ChangeTogglePicto);
}

void LineToggle::SetToggleProperties(const std::string& toggleText, int toggleIndex, bool interactable)
{
    SetTextVisibility(!toggleText.empty());
    _text->SetText(toggleText);
    _index = toggleIndex;
    SetInteractable(interactable);
}

void LineToggle::SetTextVisibility(bool isVisible)
{
    _text->Owner().SetActive(isVisible);
}

} // namespace Halberd
