// A frame lit along its bevelled top edge, with a halo that fades out beyond its sides. _Width, _Height and _Center
// are the graphic's size and horizontal centre in screen pixels; _HaloSize is the halo's width and height, then the
// screen's size.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend [_SrcBlend] [_DstBlend]
#pragma cull OFF
#pragma depth_write false

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform float _SrcBlend = 5.0;
uniform float _DstBlend = 10.0;
uniform vec4 _HaloSize = vec4(0.0, 0.0, 1136.0, 640.0);
uniform float _Width = 1.0;
uniform float _Height = 1.0;
uniform float _Center = 0.0;
uniform float _BevelLight = 0.35;

varying vec4 vColor;
varying vec2 vUv;
varying float vScreenX;

#ifdef VERTEX

void main()
{
    vColor = aColor * _Color;
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
    vScreenX = (gl_Position.x / gl_Position.w * 0.5 + 0.5) * _HaloSize.z;
}

#else

void main()
{
    vec4 texel = texture(_MainTex, vUv) * vColor;
    float fromSide = _Width * 0.5 - abs(vScreenX - _Center);
    float halo = _HaloSize.x > 0.0 ? clamp(fromSide / _HaloSize.x, 0.0, 1.0) : 1.0;
    float bevel = smoothstep(0.85, 1.0, vUv.y) * _BevelLight;
    fragColor = vec4(texel.rgb + bevel, texel.a * halo);
}

#endif
