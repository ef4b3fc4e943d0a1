// See-through things that take no light: a texture times the colours of the mesh and the material.
// A _DstBlend of 1 makes it add to what lies behind. The fades that effects animate scale its alpha.

#include "Fog.glsl"

#pragma queue 3000
#pragma blend [_SrcBlend] [_DstBlend]
#pragma cull [_Cull]
#pragma depth_write false

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _SrcBlend = 5.0;
uniform float _DstBlend = 10.0;
uniform float _Cull = 0.0;
uniform float _AlphaValue = 1.0;
uniform float _Color0FadingValue = 1.0;
uniform float _Color1FadingValue = 1.0;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX

void main()
{
    vec3 position = WorldPosition();
    vColor = aColor * _Color;
    vColor.a *= _AlphaValue * _Color0FadingValue * _Color1FadingValue;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    PassFog(position);
    gl_Position = ToClip(position);
}

#else

void main()
{
    fragColor = texture(_MainTex, vUv) * vColor;
    fragColor.a *= 1.0 - FogShare();
}

#endif
