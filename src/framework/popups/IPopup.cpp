/*
 * Switches a popup's root object on and off and raises the events around it. Close goes through
 * Hide, and the closing flag tells a final hide from a temporary one.
 */
#include "framework/popups/IPopup.h"

namespace Vantor {

void IPopup::Describe(TypeBuilder<IPopup>& type)
{
    type.Field("root", &IPopup::_root).Required();
    type.Method("Close", &IPopup::Close);
}

bool IPopup::IsClosable() const
{
    return GetComponent<IClosablePopup>() != nullptr;
}

void IPopup::Show()
{
    _root->SetActive(true);
    showStarted.Raise(*this);
}

void IPopup::ShowFinished()
{
    _isShowed = true;
    showEnded.Raise(*this);
}

void IPopup::Hide()
{
    _root->SetActive(false);
    hideStarted.Raise(*this);
    hideEnded.Raise(*this);
    if (_isClosing) {
        closed.Raise(*this);
    }
}

void IPopup::Close()
{
    _isShowed = false;
    // Must be set before Hide, which reads it to decide whether closed follows hideEnded.
    _isClosing = true;
    Hide();
}

void IPopup::OnCreate()
{
    if (_root) {
        _root->SetActive(false);
    }
}

} // namespace Vantor
