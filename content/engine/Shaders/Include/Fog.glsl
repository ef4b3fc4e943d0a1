// Call PassFog in the vertex stage, and ApplyFog in the fragment stage.

#include "Engine.glsl"

#pragma keywords FOG_EXPONENTIAL FOG_EXPONENTIAL_SQUARED

uniform vec2 uFog;
uniform vec3 uFogColor;

varying float vFog;

#ifdef VERTEX

void PassFog(vec3 worldPosition)
{
    vFog = dot(uCameraPlane, vec4(worldPosition, 1.0)) * uFog.x + uFog.y;
}

#else

// From 0 in clear air to 1.
float FogShare()
{
#if defined(FOG_EXPONENTIAL)
    return 1.0 - exp(-vFog);
#elif defined(FOG_EXPONENTIAL_SQUARED)
    return 1.0 - exp(-vFog * vFog);
#else
    return clamp(vFog, 0.0, 1.0);
#endif
}

vec3 ApplyFog(vec3 color)
{
    return mix(color, uFogColor, FogShare());
}

#endif
