/*
 * Fans the pointer callbacks of five handler interfaces out to one signal for each
 * EventTriggerType. Each override picks its signal through Entry and executes it with the event
 * unchanged, while AddEventListener binds to the same signal from outside.
 */
#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

#include <array>

namespace Halberd {

// The values serve as indices into _entries, so they must start at 0 and run without gaps.
enum class EventTriggerType
{
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    // Must stay last, because the size of _entries is derived from it.
    Scroll,
};

/// Takes every pointer event of its object, for listeners that are not components of it.
class EventTriggerBehavior final : public Component,
                                   public PressHandler,
                                   public HoverHandler,
                                   public DragHandler,
                                   public DropHandler,
                                   public ScrollHandler
{
    DECLARE_TYPE(EventTriggerBehavior, Component);

public:
    void AddEventListener(EventTriggerType eventType, Delegate<void(const PointerEvent&)> eventCallBack);

private:
    using enum EventTriggerType;

    void OnCreate() override;
    void OnDestroy() override;

    void OnPointerEnter(const PointerEvent& event) override { Entry(PointerEnter).Execute(event); }
    void OnPointerExit(const PointerEvent& event) override { Entry(PointerExit).Execute(event); }
    void OnPointerDown(const PointerEvent& event) override { Entry(PointerDown).Execute(event); }
    void OnPointerUp(const PointerEvent& event) override { Entry(PointerUp).Execute(event); }
    void OnPointerClick(const PointerEvent& event) override { Entry(PointerClick).Execute(event); }
    void OnPotentialDrag(const PointerEvent& event) override { Entry(InitializePotentialDrag).Execute(event); }
    void OnBeginDrag(const PointerEvent& event) override { Entry(BeginDrag).Execute(event); }
    void OnDrag(const PointerEvent& event) override { Entry(Drag).Execute(event); }
    void OnEndDrag(const PointerEvent& event) override { Entry(EndDrag).Execute(event); }
    void OnDrop(const PointerEvent& event) override { Entry(Drop).Execute(event); }
    void OnScroll(const PointerEvent& event) override { Entry(Scroll).Execute(event); }

    // No range check: a value cast from outside the enumeration would index past the array.
    Signal<const PointerEvent&>& Entry(EventTriggerType type) { return _entries[static_cast<size_t>(type)]; }

    // Scroll has the value 10, which makes 11 signals. A new type placed before it enlarges the
    // array by itself, but still needs an override that executes it.
    std::array<Signal<const PointerEvent&>, static_cast<size_t>(Scroll) + 1> _entries;
};

} // namespace Halberd
