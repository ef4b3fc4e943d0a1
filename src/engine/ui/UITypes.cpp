#include "engine/ui/UITypes.h"

#include "engine/ui/text/Font.h"

namespace Engine {

void RegisterUITypes(TypeRegistry& types)
{
    types.Add<Font>();
}

} // namespace Engine
