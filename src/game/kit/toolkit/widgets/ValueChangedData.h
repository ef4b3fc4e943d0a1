#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"

#include <string>

namespace Engine {
class Sprite;
}

namespace Halberd {

/// A figure that has just changed, as a row of a summary shows it.
struct ValueChangedData
{
    int value = 0;
    int deltaValue = 0;
    std::string description;
    Ref<Sprite> icon;
};

} // namespace Halberd
