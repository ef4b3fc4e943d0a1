// A canvas graphic that can turn to greys, as the portraits of soldiers lost in a battle do.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA
#pragma cull OFF
#pragma depth_write false
#pragma keywords DESATURATE

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;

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
    vec4 texel = texture(_MainTex, vUv) * vColor;
#ifdef DESATURATE
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    texel.rgb = vec3(grey * 0.8);
#endif
    fragColor = texel;
}

#endif
