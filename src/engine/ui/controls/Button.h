#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A control that reports clicks.
class Button : public Selectable
{
    DECLARE_TYPE(Button, Selectable);

public:
    static void Describe(TypeBuilder<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    UIEvent<> clicked;
};

} // namespace Engine
