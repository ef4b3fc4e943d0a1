// A gradient from the ground over the horizon to the zenith, with a glow round the sun.

#include "Engine.glsl"

#pragma cull OFF
#pragma depth_write false

uniform vec4 _ZenithColor = vec4(0.13, 0.25, 0.42, 1.0);
uniform vec4 _HorizonColor = vec4(0.6, 0.7, 0.78, 1.0); // Match the fog to this, and the ground has no far edge.
uniform vec4 _GroundColor = vec4(0.6, 0.7, 0.78, 1.0);
uniform float _SunGlow = 0.3;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;

varying vec3 vDirection;

#ifdef VERTEX

void main()
{
    vDirection = mat3(uCameraToWorld) * vec3(aPosition.xy * uCameraSpread, 1.0);
    gl_Position = vec4(aPosition.xy, 0.999999, 1.0);
}

#else

void main()
{
    vec3 direction = normalize(vDirection);
    float nearness = 1.0 - abs(direction.y);
    float haze = nearness * nearness * nearness;
    vec3 color = mix(direction.y > 0.0 ? _ZenithColor.rgb : _GroundColor.rgb, _HorizonColor.rgb, haze);

    float glow = max(dot(direction, uSunDirection) * 4.0 - 3.0, 0.0);
    fragColor = vec4(color + uSunColor * (_SunGlow * glow * glow * clamp(direction.y * 8.0, 0.0, 1.0)), 1.0);
}

#endif
