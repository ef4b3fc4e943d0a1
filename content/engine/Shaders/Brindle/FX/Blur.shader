// The blurred picture of the screen behind popups: shrink it, then blur it one way and the other.

#include "FullScreen.glsl"

#pragma pass COPY
#pragma pass SHRINK
#pragma pass VERTICAL
#pragma pass HORIZONTAL

uniform float _BlurSize = 1.0;

#ifdef FRAGMENT

// Spreads its samples over all that one pixel of the target covers.
vec4 Shrink()
{
    vec2 unit = uTargetSize.zw / 8.0;
    return 0.25 * (SampleCorners(unit) + SampleCorners(3.0 * unit) + SampleCorners(unit * vec2(1.0, 3.0)) +
                   SampleCorners(unit * vec2(3.0, 1.0)));
}

vec4 Blur(vec2 direction)
{
    vec2 reach = direction * uTexelSize * _BlurSize;
    return 0.4 * texture(_MainTex, vUv) + 0.3 * (texture(_MainTex, vUv - reach) + texture(_MainTex, vUv + reach));
}

void main()
{
#if defined(PASS_COPY)
    fragColor = texture(_MainTex, vUv);
#elif defined(PASS_SHRINK)
    fragColor = Shrink();
#elif defined(PASS_VERTICAL)
    fragColor = Blur(vec2(0.0, 1.0));
#else
    fragColor = Blur(vec2(1.0, 0.0));
#endif
    fragColor.a = 1.0;
}

#endif
