/*
 * Lets outside code subscribe to pointer events by type, and checks on creation that the object
 * has what it needs to be hit by a raycast.
 */
#include "game/presentation/scene-helpers/EventTriggerBehavior.h"

#include "engine/logging/LiveLogger.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Only logs; the object goes on without the component.
template <class T>
void ExpectComponent(const SceneObject& object)
{
    if (!object.GetComponent<T>()) {
        LiveLogger::LogError(fmt::format("Missing component of type {0} to catch raycast on object {1}.",
                                         TypeOf<T>().Name(), object.Name()));
    }
}

} // namespace

void EventTriggerBehavior::AddEventListener(EventTriggerType eventType,
                                            Delegate<void(const PointerEvent&)> eventCallBack)
{
    Entry(eventType).Bind(std::move(eventCallBack));
}

void EventTriggerBehavior::OnCreate()
{
    // A RectTransform marks an object of the UI, which needs an Image; others need a Rigidbody.
    if (GetComponent<RectTransform>()) {
        ExpectComponent<Image>(Owner());
    } else {
        ExpectComponent<Rigidbody>(Owner());
    }
}

void EventTriggerBehavior::OnDestroy()
{
    // Drops the listeners' callbacks together with the component.
    for (Signal<const PointerEvent&>& entry : _entries) {
        entry.Dispose();
    }
}

} // namespace Halberd
