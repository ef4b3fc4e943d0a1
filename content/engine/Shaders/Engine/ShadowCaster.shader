// Draws every caster into the shadow map, whatever its own material.

#include "Engine.glsl"

#pragma depth_offset 1.5

void main()
{
#ifdef VERTEX
    gl_Position = ToClip(WorldPosition());
#endif
}
