// The ground an area ability acts on. Texture u runs from the middle (0) to the outer edge (1) and _MainTex gives the
// fill along it; v is above 0 on the band along the area's edge, which is drawn bright. The areas' queues keep the
// overlapping ones in their draw order.

#include "Fog.glsl"

#pragma queue 3001
#pragma blend SRC_ALPHA ONE_MINUS_SRC_ALPHA
#pragma cull OFF
#pragma depth_write false
#pragma depth_offset -1

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform float _EdgeAlpha = 0.85;

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX

void main()
{
    vec3 position = WorldPosition();
    vUv = aUv;
    vColor = aColor * _Color;
    PassFog(position);
    gl_Position = ToClip(position);
}

#else

void main()
{
    float fill = texture(_MainTex, vec2(vUv.x, 0.5)).a;
    float alpha = vUv.y > 0.001 ? _EdgeAlpha : fill;
    fragColor = vec4(vColor.rgb, vColor.a * alpha * (1.0 - FogShare()));
}

#endif
