#pragma once

#include "base/Namespaces.h"
#include "base/object/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class SceneObject;
class UIComponent;
} // namespace Engine

namespace Halberd {

/// An element of a screen at which the tutorial can point, as far as models and rules know it. It is a base of the
/// component that marks such an element.
class ITutorialElement
{
public:
    virtual ~ITutorialElement() = default;

    /// The element's name. Its key is this, or this with an id.
    std::string prefix;
    /// The zones that take the tutorial's touch; the first one is the focus rectangle.
    std::vector<Handle<RectTransform>> hitZones;

    /// Still registered, but on its way out: the tutorial waits for its successor.
    virtual bool IsObsolete() const = 0;

    /// The button that the step waits for, one of the game's AbstractButton; none when the element is no button's.
    virtual Handle<UIComponent> targetButton() const = 0;

    /// The scene object that carries the element.
    virtual SceneObject& Owner() const = 0;
};

} // namespace Halberd
