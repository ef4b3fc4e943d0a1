// Solid things: the colours of the mesh in light, shadow and fog.

#include "Fog.glsl"
#include "Lighting.glsl"

// A textured surface reads its texture only at high detail: on a slow device it keeps the mesh's colours alone.
#pragma keywords TEXTURED HIGH_DETAIL

uniform vec4 _Color = vec4(1.0);
uniform vec4 _MaskColor = vec4(1.0); // Colours the masked shapes, such as a team's markings.
uniform vec4 _EmissionColor = vec4(0.0);
uniform float _GlobalEmissionPower = 1.0;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);

#ifdef TEXTURED
varying vec2 vUv;
#endif

#ifdef VERTEX

void main()
{
    vec3 position = WorldPosition();
    vec3 albedo = aColor.rgb * _Color.rgb * mix(vec3(1.0), _MaskColor.rgb, aMask);
    PassLighting(position, WorldNormal(), albedo, aGlow * _GlobalEmissionPower);
    vShadeColor += _EmissionColor.rgb * _GlobalEmissionPower;
    PassFog(position);
#ifdef TEXTURED
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    gl_Position = ToClip(position);
}

#else

void main()
{
    vec3 color = LitColor();
#if defined(TEXTURED) && defined(HIGH_DETAIL)
    color *= texture(_MainTex, vUv).rgb;
#endif
    fragColor = vec4(ApplyFog(color), 1.0);
}

#endif
