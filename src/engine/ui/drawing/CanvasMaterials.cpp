#include "engine/ui/drawing/CanvasMaterials.h"

namespace Engine {

CanvasMaterials::CanvasMaterials() : plain(Material::WithShader("UI/Default")), maskShape(plain->Copy())
{
    maskShape->EnableKeyword("MASK_SHAPE");
}

} // namespace Engine
