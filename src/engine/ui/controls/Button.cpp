/*
 * Raises the clicked event on a pointer click, but only while the control is interactable.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type)
{
    UIEvent<>::DescribeAs(type, "clicked", &Button::clicked);
}

void Button::OnPointerClick(const PointerEvent& event)
{
    if (IsInteractable()) {
        clicked.Raise();
    }
}

} // namespace Engine
