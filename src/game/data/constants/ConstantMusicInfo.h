#pragma once

#include "base/Namespaces.h"

#include <cstdint>
#include <string>

namespace Halberd {

/// A piece of music or a sound that the code knows by a fixed id.
struct ConstantMusicInfo
{
    uint32_t musicCRC = 0;

    /// The path of an audio event.
    std::string path;
    bool isJingle = false;
    bool isOneShot = false;
};

} // namespace Halberd
