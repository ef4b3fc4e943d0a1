// A shielded soldier in stealth: the shimmer inside the shield's outline.

#include "Soldier.glsl"

#pragma queue 3000
#pragma pass OUTLINE
#pragma cull FRONT
#pragma pass BODY
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA
#pragma depth_write false

#ifdef VERTEX

void main()
{
#ifdef PASS_OUTLINE
    vec3 position = OutlinePosition();
#else
    vec3 position = WorldPosition();
#endif
    vec3 normal = WorldNormal();
    PassSoldier(position, normal);
    PassStealth(position, normal);
    gl_Position = ToClip(position);
}

#else

void main()
{
#ifdef PASS_OUTLINE
    fragColor = OutlineColor();
#else
    fragColor = StealthColor();
#endif
}

#endif
