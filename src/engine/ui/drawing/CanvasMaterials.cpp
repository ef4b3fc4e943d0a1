/*
 * Builds the plain material first, since the other two are copies of it with one shader keyword
 * each.
 */
#include "engine/ui/drawing/CanvasMaterials.h"

namespace Engine {

CanvasMaterials::CanvasMaterials()
    : plain(Material::WithShader("UI/Default")), glyphs(plain->Copy()), maskShape(plain->Copy())
{
    glyphs->EnableKeyword("GLYPHS");
    maskShape->EnableKeyword("MASK_SHAPE");
}

} // namespace Engine
