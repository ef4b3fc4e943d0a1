#pragma once

#include "base/object/Handle.h"

namespace Engine {

/// Stands for one OpenGL context. Objects outlive it at shutdown, and must then leave their names alone.
class GlContext : public Object
{
public:
    /// The program in use, remembered to spare calls.
    unsigned currentProgram = 0;
};

} // namespace Engine
