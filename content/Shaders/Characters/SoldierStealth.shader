// A stealthed soldier: a see-through shimmer, and a dissolve from and to its own look while the stealth fades.

#include "Soldier.glsl"

#pragma queue 3000
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA
#pragma depth_write false

#ifdef VERTEX

void main()
{
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    PassSoldier(position, normal);
    PassStealth(position, normal);
    gl_Position = ToClip(position);
}

#else

void main()
{
    fragColor = StealthColor();
}

#endif
