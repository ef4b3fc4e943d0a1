// Darkens the screen in the colour of the mesh but for a soft round hole. _Params holds the hole's centre as a fraction
// of the screen (xy), the screen's aspect (z) and the hole's diameter as a fraction of the screen's width (w).

#include "Engine.glsl"

#pragma queue 3000
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA
#pragma cull OFF
#pragma depth_write false

uniform vec4 _Params = vec4(0.5, 0.5, 1.0, 0.0);
uniform float _Softness = 0.25;

varying vec4 vColor;

#ifdef VERTEX

void main()
{
    vColor = aColor;
    gl_Position = ToClip(WorldPosition());
}

#else

void main()
{
    vec2 screen = gl_FragCoord.xy * uTargetSize.zw;
    vec2 delta = (screen - _Params.xy) * vec2(_Params.z, 1.0);
    float radius = 0.5 * _Params.w * _Params.z;
    float inside = 1.0 - smoothstep(radius, radius * (1.0 + _Softness), length(delta));
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - inside));
}

#endif
