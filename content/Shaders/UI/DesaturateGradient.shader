// A closed campaign's artwork: its greys under a wash of _GradientColor that is strongest at the top and gone at the
// bottom, where the tile's title stands.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA
#pragma cull OFF
#pragma depth_write false

uniform vec4 _Color = vec4(1.0);
uniform vec4 _GradientColor = vec4(0.09, 0.227, 0.4, 1.0);
uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;
varying float vHeight;

#ifdef VERTEX

void main()
{
    vColor = aColor * _Color;
    vUv = aUv;
    vHeight = aUv2.y;
    gl_Position = ToClip(WorldPosition());
}

#else

void main()
{
    vec4 texel = texture(_MainTex, vUv) * vColor;
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114)) * 0.8;
    vec3 washed = mix(vec3(grey), _GradientColor.rgb * (0.4 + grey), vHeight * _GradientColor.a);
    fragColor = vec4(washed, texel.a);
}

#endif
