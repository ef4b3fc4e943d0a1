// A shielded soldier: the soldier's own look inside an outline of the shield's colour.

#include "Soldier.glsl"

#pragma pass OUTLINE
#pragma cull FRONT
#pragma pass BODY

#ifdef VERTEX

void main()
{
#ifdef PASS_OUTLINE
    vec3 position = OutlinePosition();
#else
    vec3 position = WorldPosition();
#endif
    PassSoldier(position, WorldNormal());
    gl_Position = ToClip(position);
}

#else

void main()
{
#ifdef PASS_OUTLINE
    fragColor = OutlineColor();
#else
    fragColor = vec4(SoldierColor(), 1.0);
#endif
}

#endif
