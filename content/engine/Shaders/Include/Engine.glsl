// What the renderer gives every shader: the mesh's attributes, the object's place and the view.

#pragma keywords SKINNED

uniform mat4 uObjectToWorld;
uniform mat4 uWorldToClip;
uniform mat4 uCameraToWorld;
uniform vec4 uCameraPlane;  // Its dot product with a point is the distance in front of the camera.
uniform vec2 uCameraSpread; // Half the width and height of the view, one unit ahead.
uniform vec4 uTargetSize;   // Width and height in pixels, and their inverses.
uniform vec2 uTexelSize;    // Of _MainTex.
uniform float uTime;

vec3 CameraPosition()
{
    return uCameraToWorld[3].xyz;
}

float Luminance(vec3 color)
{
    return dot(color, vec3(0.2126, 0.7152, 0.0722));
}

#ifdef VERTEX

in vec3 aPosition;
in vec4 aColor;
in vec2 aUv;
in vec2 aUv2;
in vec3 aNormal;
in float aBone;
in float aGlow;
in float aMask;

#ifdef SKINNED
uniform vec4 uBoneRows[3 * 48];
#endif

mat4x3 ObjectToWorld()
{
#ifdef SKINNED
    int row = 3 * int(aBone);
    return transpose(mat3x4(uBoneRows[row], uBoneRows[row + 1], uBoneRows[row + 2]));
#else
    return mat4x3(uObjectToWorld);
#endif
}

vec3 WorldPosition()
{
    return ObjectToWorld() * vec4(aPosition, 1.0);
}

// Stays at a right angle to its face under an uneven scale.
vec3 WorldNormal()
{
    mat3 axes = mat3(ObjectToWorld());
    vec3 scaleSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = axes * (aNormal / max(scaleSquared, 1e-12));
    return normal * inversesqrt(max(dot(normal, normal), 1e-20));
}

vec4 ToClip(vec3 worldPosition)
{
    return uWorldToClip * vec4(worldPosition, 1.0);
}

#else

out vec4 fragColor;

#endif
