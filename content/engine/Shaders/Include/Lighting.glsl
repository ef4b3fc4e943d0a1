// Call PassLighting in the vertex stage, and LitColor in the fragment stage. Faces are flat, so only shadows and point
// lights are worked out for each pixel.

#include "Engine.glsl"

#pragma keywords SHADOWS POINT_LIGHTS

// What the surface gives back of all light but the sun's, and of the sun's.
varying vec3 vShadeColor;
varying vec3 vSunColor;

#ifdef SHADOWS
// The place in the shadow map, and how far shadows have faded with distance.
varying vec4 vShadow;
#endif

#ifdef POINT_LIGHTS
varying vec3 vLitPosition;
varying vec3 vLitNormal;
varying vec3 vAlbedo;
#endif

#ifdef VERTEX

uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uFillDirection;
uniform vec3 uFillColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform mat4 uWorldToShadow;
uniform float uShadowTexelSize;
uniform float uShadowDistance;

// A `glow` of 1 shows the albedo as it is, whatever the light.
void PassLighting(vec3 position, vec3 normal, vec3 albedo, float glow)
{
    vec3 ambient = mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
    vec3 fill = uFillColor * max(dot(normal, uFillDirection), 0.0);
    float matt = max(1.0 - glow, 0.0);
    vShadeColor = albedo * ((ambient + fill) * matt + glow);
    vSunColor = albedo * uSunColor * max(dot(normal, uSunDirection), 0.0) * matt;

#ifdef SHADOWS
    // Looking the shadow up a little above the surface keeps the surface from shadowing itself.
    vShadow.xyz = (uWorldToShadow * vec4(position + normal * uShadowTexelSize, 1.0)).xyz;
    vShadow.w = 5.0 * dot(uCameraPlane, vec4(position, 1.0)) / uShadowDistance - 4.0;
#endif
#ifdef POINT_LIGHTS
    vLitPosition = position;
    vLitNormal = normal;
    vAlbedo = albedo * matt;
#endif
}

#else

uniform sampler2DShadow uShadowMap;
uniform vec3 uShadowColor;
uniform vec4 uPointLightPlaces[4]; // w is one over the squared range.
uniform vec4 uPointLightColors[4];

vec3 LitColor()
{
    vec3 sun = vSunColor;
#ifdef SHADOWS
    sun *= mix(uShadowColor, vec3(1.0), max(texture(uShadowMap, vShadow.xyz), min(vShadow.w, 1.0)));
#endif

    vec3 color = vShadeColor + sun;
#ifdef POINT_LIGHTS
    for (int index = 0; index < 4; ++index) {
        vec3 toLight = uPointLightPlaces[index].xyz - vLitPosition;
        float distanceSquared = max(dot(toLight, toLight), 1e-6);
        float reach = max(1.0 - distanceSquared * uPointLightPlaces[index].w, 0.0);
        float facing = max(dot(vLitNormal, toLight) * inversesqrt(distanceSquared), 0.0);
        color += vAlbedo * uPointLightColors[index].rgb * (reach * reach * facing);
    }
#endif
    return color;
}

#endif
