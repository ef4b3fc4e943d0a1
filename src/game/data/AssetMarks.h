#pragma once

#include <string>

namespace Halberd {

/// Marks a described member with the model file that it was made from.
struct FBXPathAttribute
{
    std::string path;
};

} // namespace Halberd
