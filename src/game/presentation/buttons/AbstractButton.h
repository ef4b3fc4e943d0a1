#pragma once

#include "base/math/Color.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace Engine {
class Graphic;
class Image;
class ScrollView;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

/// What a click of a game button raises: the state's id, or the index of a switch or tab.
using ButtonClickedEvent = UIEvent<int>;

/// The texts and images of a button, in hierarchy order unless its template lists them. The first text is its title
/// and the first image its background.
struct ButtonGraphics
{
    /// Null where the button has none.
    Text* TextAt(int index) const;
    Image* ImageAt(int index) const;

    std::vector<Handle<Text>> texts;
    std::vector<Handle<Image>> images;
};

/// The base of the game's buttons: it decides which releases are clicks. Only one button at a time holds a press, and
/// while the tutorial waits for one button no other clicks.
class AbstractButton : public UIComponent, public PressHandler, public HoverHandler, public DragHandler
{
    DECLARE_TYPE(AbstractButton, UIComponent);

public:
    /// Seconds of game time after a click in which the same button takes no other.
    static constexpr float SPAMMING_SHIELD_DELAY = 0.01f;
    /// A release this share of the screen's width away from its press is no click.
    static constexpr float DRAG_THRESHOLD = 0.03521127f;
    /// What a button without states reports.
    static constexpr int NO_ID = -1;

    static void Describe(TypeBuilder<AbstractButton>& type);

    /// Acts as an accepted click does.
    virtual void Click() { onClick.Raise(NO_ID); }
    /// A release may be reported more than once.
    virtual void Press(bool isPressed) { onPress.Raise(isPressed); }

    virtual bool IsInteractable() const { return interactable && _canvasGroupAllowInteraction; }
    bool IsPressed() const { return _isPointerDown && _isPointerInside; }

    /// The main graphic, if that is an image.
    Image* GetImage() const;
    void SetImage(Image* image);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override { _isPointerInside = true; }
    void OnPointerExit(const PointerEvent& event) override;

    // Drags go on to the scroll view around the button, so that a list of buttons scrolls.
    void OnPotentialDrag(const PointerEvent& event) override { ForwardDrag(&DragHandler::OnPotentialDrag, event); }
    void OnBeginDrag(const PointerEvent& event) override { ForwardDrag(&DragHandler::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { ForwardDrag(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { ForwardDrag(&DragHandler::OnEndDrag, event); }

    void OnCanvasGroupChanged() override;

    ButtonClickedEvent onClick;
    UIEvent<bool> onPress;
    bool interactable = true;

    /// For the states that bring none.
    Ref<Sprite> defaultSprite;
    Color defaultColor = Color::WHITE;

protected:
    void OnCreate() override;
    void OnEnable() override { OnCanvasGroupChanged(); }
    void OnDisable() override;
    void OnParentChanged() override;

    /// An empty list is filled from the hierarchy first, since screens set up buttons that have never been active.
    const ButtonGraphics& Graphics();

private:
    bool TryHoldPress();
    void ReleasePress();
    bool CanClickButton() const;
    bool ClickAllowedByExternalBlockers() const;
    void ForwardDrag(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event);

    Handle<Graphic> _targetGraphic;
    ButtonGraphics _graphics;
    Handle<ScrollView> _scrollRect;
    /// The game time of the last click.
    std::optional<float> _lastTimeSincePressed;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
    bool _canvasGroupAllowInteraction = true;
};

} // namespace Halberd
