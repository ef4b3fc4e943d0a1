// Keeps what is bright, halves it a few times, and then blends each small picture into the next larger one.

#include "FullScreen.glsl"

#pragma pass BRIGHT
#pragma pass SHRINK
#pragma pass SPREAD
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA

uniform float _Threshold;

#ifdef FRAGMENT

// The share of the wider blur in each blend.
const float SPREAD = 0.6;

void main()
{
    vec3 color = SampleCorners(uTexelSize).rgb;
#if defined(PASS_BRIGHT)
    float brightness = max(color.r, max(color.g, color.b));
    fragColor = vec4(color * smoothstep(_Threshold, _Threshold + 0.2, brightness), 1.0);
#elif defined(PASS_SHRINK)
    fragColor = vec4(color, 1.0);
#else
    fragColor = vec4(color, SPREAD);
#endif
}

#endif
