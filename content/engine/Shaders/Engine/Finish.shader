// All of a post-process layer's effects, in one pass over the picture.

#include "FullScreen.glsl"

#pragma keywords ANTIALIASING ABERRATION BLOOM

uniform float _Aberration;
uniform sampler2D _BloomTex;
uniform vec3 _BloomColor;
uniform vec4 _Vignette;
uniform mat4 _Grading;

#ifdef FRAGMENT

const float ABERRATION_REACH = 0.03;
const float FAINTEST_EDGE = 0.03;
const float LONGEST_BLUR = 2.0;

vec4 Sample(vec2 offset)
{
    return textureLod(_MainTex, vUv + offset, 0.0);
}

// Finds the direction of an edge from the brightness at the pixel's corners, and blurs along it.
vec4 SampleSmoothed()
{
    vec2 corner = 0.5 * uTexelSize;
    vec4 lowLeft = Sample(-corner);
    vec4 highRight = Sample(corner);
    vec4 lowRight = Sample(vec2(corner.x, -corner.y));
    vec4 highLeft = Sample(vec2(-corner.x, corner.y));

    float rising = Luminance(highRight.rgb - lowLeft.rgb);
    float falling = Luminance(lowRight.rgb - highLeft.rgb);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 steepness = abs(along);
    vec2 reach = vec2(0.0);
    if (steepness.x + steepness.y > FAINTEST_EDGE) {
        // The nearer an edge is to an axis, the longer are its steps.
        float stretch = min(steepness.x, steepness.y) * 2.0 + max(steepness.x, steepness.y) / LONGEST_BLUR;
        reach = along / stretch * uTexelSize;
    }
    return 0.5 * (Sample(reach) + Sample(-reach));
}

void main()
{
#ifdef ANTIALIASING
    vec4 color = SampleSmoothed();
#else
    vec4 color = Sample(vec2(0.0));
#endif

    vec2 fromCenter = vUv - 0.5;
    float edge = 2.0 * dot(fromCenter, fromCenter);
#ifdef ABERRATION
    vec2 shift = fromCenter * (edge * _Aberration * ABERRATION_REACH);
    color.rb = vec2(Sample(-shift).r, Sample(shift).b);
#endif
#ifdef BLOOM
    color.rgb += texture(_BloomTex, vUv).rgb * _BloomColor;
#endif

    color.rgb = (_Grading * vec4(color.rgb, 1.0)).rgb;
    fragColor = vec4(mix(color.rgb, _Vignette.rgb, _Vignette.a * edge), color.a);
}

#endif
