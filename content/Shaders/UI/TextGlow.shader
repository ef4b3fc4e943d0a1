// Adds light in the colour of the mesh, as far as the picture is bright.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend SRC_ALPHA ONE
#pragma cull OFF
#pragma depth_write false

uniform sampler2D _MainTex;
uniform float _GlowStrength = 1.0;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX

void main()
{
    vColor = aColor;
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}

#else

void main()
{
    fragColor = vec4(vColor.rgb, vColor.a * texture(_MainTex, vUv).r * _GlowStrength);
}

#endif
