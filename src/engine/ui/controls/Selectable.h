#pragma once

#include "base/math/Color.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace Engine {

class Graphic;

/// The base of the controls: it takes the selection when it is pressed, and tints a graphic to show its state.
class Selectable : public UIComponent, public PressHandler, public HoverHandler, public SelectionHandler
{
    DECLARE_TYPE(Selectable, UIComponent);

public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);

    /// Makes its object the event system's selection.
    void Select();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnCanvasGroupChanged() override;

    /// The object's own graphic when there is none.
    Handle<Graphic> targetGraphic;
    Color pressedTint{0.75f, 0.75f, 0.75f};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(float seconds);

    bool _isInteractable = true;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
    Color _shownTint = Color::WHITE;
};

} // namespace Engine
