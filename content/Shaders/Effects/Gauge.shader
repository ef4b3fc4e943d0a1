// A round gauge on a particle: the share _Threshold of its ring, clockwise from the top, is lit; the rest is dim.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend SRC_ALPHA ONE
#pragma depth_write false

uniform float _Threshold = 0.0;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX

void main()
{
    vColor = aColor;
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}

#else

void main()
{
    vec2 fromCentre = vUv * 2.0 - 1.0;
    float radius = length(fromCentre);
    float ring = smoothstep(0.62, 0.7, radius) * (1.0 - smoothstep(0.9, 0.98, radius));
    // 0 at the top, rising clockwise to 1.
    float turn = fract(atan(fromCentre.x, fromCentre.y) / 6.2831853 + 1.0);
    float lit = turn <= _Threshold ? 1.0 : 0.22;
    fragColor = vec4(vColor.rgb, vColor.a * ring * lit);
}

#endif
