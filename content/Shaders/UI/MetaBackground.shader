// The background of the meta-game screens: the picture of _BackgroundTex in the colour of its area, with the
// silhouette of the selected mission's arena along the bottom. The arena artwork is drawn in black on clear, so the
// plain white texture that stands in for none leaves the picture as it is.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA
#pragma cull OFF
#pragma depth_write false

uniform sampler2D _BackgroundTex;
uniform sampler2D _DetailTex;
uniform vec4 _Tint = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _SilhouetteColor = vec4(0.02, 0.04, 0.06, 0.6);

varying vec4 vColor;
varying vec2 vUv;
varying vec2 vScreen;

#ifdef VERTEX

void main()
{
    vColor = aColor;
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
    vScreen = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
}

#else

void main()
{
    vec4 base = texture(_BackgroundTex, vUv) * vColor * _Tint;
    vec4 detail = texture(_DetailTex, vScreen);
    float silhouette = detail.a * (1.0 - detail.r) * _SilhouetteColor.a;
    fragColor = vec4(mix(base.rgb, _SilhouetteColor.rgb, silhouette), base.a);
}

#endif
