/*
 * Looks up the global graphics device and passes it on if it can draw.
 */
#include "engine/render/device/GraphicsDevice.h"

#include "base/object/Global.h"

namespace Engine {

GraphicsDevice* FindDrawingDevice()
{
    GraphicsDevice* device = FindGlobal<GraphicsDevice>();
    return device && device->CanDraw() ? device : nullptr;
}

} // namespace Engine
