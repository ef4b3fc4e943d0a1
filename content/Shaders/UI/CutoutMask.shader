// Covers the screen in the colour of the mesh but for up to ten rectangles. Entry i of _params maps a screen position,
// as a fraction of the screen, into rectangle i's unit square: (p + xy) * zw.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA
#pragma cull OFF
#pragma depth_write false

uniform float _paramLength = 0.0;
uniform vec4 _params[10];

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
    int count = int(_paramLength);
    for (int i = 0; i < 10; ++i) {
        if (i >= count) {
            break;
        }
        vec2 local = (screen + _params[i].xy) * _params[i].zw;
        if (all(greaterThanEqual(local, vec2(0.0))) && all(lessThanEqual(local, vec2(1.0)))) {
            discard;
        }
    }
    fragColor = vColor;
}

#endif
