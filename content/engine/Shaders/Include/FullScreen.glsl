// The vertex stage of a shader for Blit.

#include "Engine.glsl"

#pragma cull OFF

uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX

void main()
{
    vUv = aUv;
    gl_Position = vec4(aPosition, 1.0);
}

#else

// The mean of four samples on the corners of a rectangle round the pixel.
vec4 SampleCorners(vec2 reach)
{
    vec2 across = vec2(reach.x, -reach.y);
    return 0.25 * (texture(_MainTex, vUv - reach) + texture(_MainTex, vUv + reach) +
                   texture(_MainTex, vUv - across) + texture(_MainTex, vUv + across));
}

#endif
