// The graphics of a canvas: a texture times the colours of the mesh and the material.
// A _DstBlend of 1 makes it add to what lies behind.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend [_SrcBlend] [_DstBlend]
#pragma cull OFF
#pragma depth_write false
#pragma keywords MASK_SHAPE

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform float _SrcBlend = 5.0;
uniform float _DstBlend = 10.0;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX

void main()
{
    vColor = aColor * _Color;
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}

#else

void main()
{
    vec4 texel = texture(_MainTex, vUv);
#ifdef MASK_SHAPE
    if (texel.a < 0.5) {
        discard;
    }
#endif
    fragColor = texel * vColor;
}

#endif
