// The shader texts.
#include "GlShaderSources.h"

namespace platform {

// Holds the GLSL texts, each handed back as a complete string. Where defines are taken they go
// right after the #version line, which GLSL wants first, so that one text yields many variants.
// Stages meet by the names of their outputs and inputs: vWorld, vNormal and vUv for surfaces, vRay
// for the sky, vUv, vColor and vPixel for the screen. Both surface stages need the same defines,
// because SHADOWS adds vShadowCoord to each of them.
std::string GlShaderSources::SurfaceVertex(const std::string& defines) {
    // BOX_UV picks the face by the normal's largest component and measures along it in scaled
    // units. A unit cube stretched by 3 in x has, on its -z face, uv (0, 0) at the box's minimum
    // corner and (3, 1) at the opposite one, so a texture repeats rather than stretches. On
    // opposite side faces u runs opposite ways, which keeps a picture from being mirrored on one
    // of them. uTexTransform is applied after either kind of uv.
    return "#version 330 core\n" + defines + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProj;
uniform vec4 uTexTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
// What is linear over a triangle is worked out per vertex: the rasteriser interpolates it for
// less than the fragment shader would pay for it. Not the fog's distance: a flat ground's
// triangles are hundreds of metres wide, and their chords run far short of it.
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadowCoord;
#endif
#ifdef BOX_UV
// Uvs in metres along the faces of the mesh's box, as BoxUvMetres in platform/render/BoxUv.cpp.
uniform vec3 uBoxMin;
uniform vec3 uBoxSize;
vec2 BoxUvMetres(mat4 model) {
    vec3 scale = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    vec3 m = (aPosition - uBoxMin) * scale;
    vec3 size = uBoxSize * scale;
    vec3 a = abs(aNormal);
    if (a.y >= a.x && a.y >= a.z) return m.xz;
    if (a.x >= a.z) return vec2(aNormal.x > 0.0 ? m.z : size.z - m.z, m.y);
    return vec2(aNormal.z > 0.0 ? size.x - m.x : m.x, m.y);
}
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
#ifdef BOX_UV
    vec2 uv = BoxUvMetres(model);
#else
    vec2 uv = aUv;
#endif
    vUv = uv * uTexTransform.xy + uTexTransform.zw;
#ifdef SHADOWS
    // The light's projection is orthographic (w = 1), so its coordinates interpolate exactly.
    vShadowCoord = (uShadowMatrix * world).xyz * 0.5 + 0.5;
#endif
    gl_Position = uViewProj * world;
}
)";
}

// Sums the light first, multiplies the base colour by it, adds specular untinted by the base, and
// fogs last. Only the first directional light is dimmed by the shadow; ambient and point lights
// are not. A point light fades with the square of what is left of its range: at 5 of 10 units fade
// is 0.5 and the light a quarter. Linear fog from 20 to 100 keeps half the surface's colour at
// distance 60. The 1e-4 floors prevent a division by zero when a light sits on the fragment or the
// fog's start equals its end.
std::string GlShaderSources::SurfaceFragment(const std::string& defines) {
    // Features come as defines (GlSurfacePrograms): LIT (1 diffuse, 2 with specular) with
    // DIR_LIGHTS and POINT_LIGHTS (the view's light counts), SHADOWS, SOFT_SHADOWS, TEXTURED,
    // FOG (1 linear, 2 exp, 3 exp2). What a surface does not use costs nothing per fragment,
    // and fixed loop counts unroll without a test per light, which matters on a software
    // rasteriser.
    return "#version 330 core\n" + defines + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uColor;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
#ifdef LIT
uniform vec3 uAmbient;
#if DIR_LIGHTS > 0
uniform vec3 uDirDirection[DIR_LIGHTS];  // where the light travels
uniform vec3 uDirColor[DIR_LIGHTS];
#endif
#if POINT_LIGHTS > 0
uniform vec3 uPointPosition[POINT_LIGHTS];
uniform vec4 uPointColorRange[POINT_LIGHTS];
#endif
#endif
uniform vec3 uCameraPosition;
#ifdef FOG
uniform vec4 uFogParams; // density, start, end
uniform vec3 uFogColor;
#endif
#ifdef SHADOWS
in vec3 vShadowCoord;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;

float ShadowLight() {
    vec3 c = vShadowCoord;
    // Outside the map nothing is known to block the sun. Most of a view lies past the shadow
    // distance, and whole blocks of pixels skip the taps there.
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
#ifdef SOFT_SHADOWS
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(c.xy + vec2(x, y) * uShadowTexel, c.z));
    lit /= 9.0;
#else
    float lit = texture(uShadowMap, c);
#endif
    return mix(1.0, lit, uShadowStrength);
}
#endif

void main() {
#ifdef TEXTURED
    vec4 base = uColor * texture(uTexture, vUv);
#else
    vec4 base = uColor;
#endif
    vec3 rgb = base.rgb;
#ifdef LIT
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
#if LIT == 2
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 specular = vec3(0.0);
#endif
#if DIR_LIGHTS > 0
#ifdef SHADOWS
    float shadow = ShadowLight();
#else
    float shadow = 1.0;
#endif
    for (int i = 0; i < DIR_LIGHTS; ++i) {
        vec3 l = -uDirDirection[i];
        float d = max(dot(n, l), 0.0);
        float s = i == 0 ? shadow : 1.0;  // the first sun is the one with the shadow map
        light += uDirColor[i] * d * s;
#if LIT == 2
        // h^32 by squaring; no highlight on the side facing away from the sun.
        float h = max(dot(n, normalize(l + toEye)), 0.0);
        h *= h;
        h *= h;
        h *= h;
        h *= h;
        h *= h;
        specular += uDirColor[i] * (d > 0.0 ? h * 0.2 * s : 0.0);
#endif
    }
#endif
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uPointPosition[i] - vWorld;
        float dist = length(toLight);
        float fade = clamp(1.0 - dist / uPointColorRange[i].w, 0.0, 1.0);
        float facing = max(dot(n, toLight / max(dist, 1e-4)), 0.0);
        light += uPointColorRange[i].rgb * facing * fade * fade;
    }
#endif
#if LIT == 2
    rgb = base.rgb * light + specular;
#else
    rgb = base.rgb * light;
#endif
#endif
#ifdef FOG
    float dist = length(uCameraPosition - vWorld);
#if FOG == 1
    float f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
#elif FOG == 2
    float f = exp(-uFogParams.x * dist);
#else
    float f = exp(-(uFogParams.x * dist) * (uFogParams.x * dist));
#endif
    rgb = mix(uFogColor, rgb, f);
#endif
    fragColor = vec4(rgb, base.a);
}
)";
}

// Carries the surface point into the decal's own space, where the decal fills a box from -0.5 to
// 0.5 on each axis, and projects the texture along z: a point at d.xy = (0.25, -0.5) reads uv
// (0.75, 0). The mesh's own vUv is not used. uDecalForward and uLightDirection must have unit
// length, as neither is normalised here; the 0.2 limit then drops surfaces turned more than about
// 78 degrees from the projector.
std::string GlShaderSources::DecalFragment() {
    return R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform mat4 uWorldToDecal;
uniform vec3 uDecalForward;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
void main() {
    vec3 d = (uWorldToDecal * vec4(vWorld, 1.0)).xyz;
    if (any(greaterThan(abs(d), vec3(0.5)))) discard;
    vec3 n = normalize(vNormal);
    // Only surfaces that face the projector take the decal, not the far side of the body.
    if (dot(n, -uDecalForward) < 0.2) discard;
    vec4 c = uColor * texture(uTexture, d.xy + 0.5);
    if (c.a < 0.01) discard;
    vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    fragColor = vec4(c.rgb * light, c.a);
}
)";
}

// The empty main is enough: without a write to gl_FragDepth the rasterised depth is stored. Having
// no colour output, it suits a target without a colour buffer, such as the one GlShadowMap sets
// up.
std::string GlShaderSources::DepthFragment() {
    return R"(#version 330 core
void main() {}
)";
}

// Needs no vertex attributes, just a draw of three vertices: gl_VertexID 0, 1 and 2 give (-1, -1),
// (3, -1) and (-1, 3), one triangle that covers the whole screen. With z equal to w it lands at
// depth 1, so against a depth buffer cleared to 1 an enabled depth test must accept equal values.
std::string GlShaderSources::SkyVertex() {
    // The view's ray through each corner. The camera stands at the origin, so the far and near
    // planes' points each share one w over the screen and the ray interpolates exactly.
    return R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

// The ray is normalised per pixel because interpolation does not keep its length. In a panorama,
// looking along +z reads the centre (0.5, 0.5) and along +x u = 0.75; the clamp keeps rounding
// from pushing asin out of its domain. Without one, the sky blends upwards from the horizon, while
// below it the ground colour is reached in full at dir.y = -0.125. uFogBand.x must lie below y,
// since smoothstep is undefined otherwise.
std::string GlShaderSources::SkyFragment() {
    return R"(#version 330 core
in vec3 vRay;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform int uPanoramic;
uniform sampler2D uTexture;
uniform vec3 uTint;
// With fog: fog colour up to the height x of the view direction, the sky's own from y on, so
// that what lies past the fog's end (not drawn) looks like the fog hiding it. y = 0: no fog.
uniform vec2 uFogBand;
uniform vec3 uFogColor;
void main() {
    vec3 dir = normalize(vRay);
    vec3 c;
    if (uPanoramic == 1) {
        float u = atan(dir.x, dir.z) / 6.2831853 + 0.5;
        float v = asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5;
        c = texture(uTexture, vec2(u, v)).rgb * uTint;
    } else {
        c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6))
                         : mix(uHorizon, uGround, clamp(-dir.y * 8.0, 0.0, 1.0));
    }
    if (uFogBand.y > 0.0) c = mix(uFogColor, c, smoothstep(uFogBand.x, uFogBand.y, dir.y));
    fragColor = vec4(c, 1.0);
}
)";
}

// Maps pixels to clip space: in an 800 by 600 viewport (400, 300) becomes (0, 0) and (800, 0)
// becomes (1, -1). uViewport must not be zero in either direction. vPixel hands on the unscaled
// position so that the radial cut can measure its angle in pixels.
std::string GlShaderSources::ScreenVertex() {
    return R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // pixels, origin bottom-left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
out vec2 vPixel;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPixel = aPosition;
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// Passing x before y to atan puts angle 0 at the top and lets it grow clockwise: right of the
// centre gives 0.25, left gives -0.25, lifted to 0.75. A share of 0.5 thus keeps the right half.
// The glow expects uvs from 0 to 1 across the quad; its alpha is full in the centre, a quarter
// halfway out and 0 from the inscribed circle on, so the corners never show.
std::string GlShaderSources::ScreenFragment(const std::string& defines) {
    // Variants by define (GlScreenQuads): GLOW, a round glow instead of the texture; RADIAL, a
    // clockwise sweep cut out. Glyphs need none: the atlas reads (1, 1, 1, coverage).
    return "#version 330 core\n" + defines + R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vPixel;
out vec4 fragColor;
uniform sampler2D uTexture;
#ifdef RADIAL
// Centre xy in pixels, the share z swept clockwise from the top.
uniform vec4 uRadial;
#endif
void main() {
#ifdef RADIAL
    vec2 d = vPixel - uRadial.xy;
    float a = atan(d.x, d.y) / 6.2831853;
    if (a < 0.0) a += 1.0;
    if (a > uRadial.z) discard;
#endif
#ifdef GLOW
    float r = length(vUv * 2.0 - 1.0);
    float glow = clamp(1.0 - r, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * glow * glow);
#else
    fragColor = vColor * texture(uTexture, vUv);
#endif
}
)";
}

}  // namespace platform
