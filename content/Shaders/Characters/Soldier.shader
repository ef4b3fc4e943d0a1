// A soldier in battle: lit, and lit again from one side by the flash of a shot, with the colour band of heals and
// shields.

#include "Soldier.glsl"

#ifdef VERTEX

void main()
{
    vec3 position = WorldPosition();
    PassSoldier(position, WorldNormal());
    gl_Position = ToClip(position);
}

#else

void main()
{
    fragColor = vec4(SoldierColor(), 1.0);
}

#endif
