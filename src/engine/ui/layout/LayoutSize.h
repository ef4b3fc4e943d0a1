#pragma once

namespace Engine {

/// What a rectangle asks for along one axis. A negative value leaves that part to the object's other components.
struct LayoutSize
{
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left once everything has its preferred size.
    float flexible = -1;
};

} // namespace Engine
