// A graphic torn like a bad signal: a glitch map shifts its rows and columns, and its red and blue part.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend [_SrcBlend] [_DstBlend]
#pragma cull OFF
#pragma depth_write false

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform float _SrcBlend = 5.0;
uniform float _DstBlend = 10.0;
uniform sampler2D _GlitchTex;
uniform vec4 _GlitchTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform float _GlitchStrengthX = 0.1;
uniform float _GlitchStrengthY = 0.1;
uniform float _ChromaStrength = 0.0;

varying vec4 vColor;
varying vec2 vUv;
varying vec2 vGlitchUv;

#ifdef VERTEX

void main()
{
    vColor = aColor * _Color;
    vUv = aUv;
    vGlitchUv = aUv * _GlitchTex_ST.xy + _GlitchTex_ST.zw;
    gl_Position = ToClip(WorldPosition());
}

#else

void main()
{
    vec2 tear = texture(_GlitchTex, vGlitchUv).rg - 0.5;
    vec2 uv = vUv + vec2(tear.x * _GlitchStrengthX, tear.y * _GlitchStrengthY);
    vec4 texel = texture(_MainTex, uv);
    texel.r = texture(_MainTex, uv + vec2(_ChromaStrength, 0.0)).r;
    texel.b = texture(_MainTex, uv - vec2(_ChromaStrength, 0.0)).b;
    fragColor = texel * vColor;
}

#endif
