// Every surface of the world. Without LIT the light is already in the vertex colours, or with MAPPED in a map of the
// floor seen from above. TEXTURED reads a pattern, WRAP lays it round the y axis, GLOW takes its alpha as 1 - glow, and
// BLENDED keeps alpha.

VARYING vec4 vColor;
VARYING vec3 vPlace;  // On the pattern; z is the fog.
#ifdef LIT
VARYING vec3 vNormal;
VARYING vec3 vToEye;
#endif
#ifdef WRAP
VARYING float vDepth;
#endif
#ifdef MAPPED
VARYING vec2 vLightPlace;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uClip;
uniform mat4 uModel;
uniform mat4 uNormals;
uniform mat4 uProjector;  // Its rows give u, v and the depth for WRAP from the position.
uniform vec2 uUvScale;
uniform vec4 uColor;
uniform vec2 uFogLine;
uniform vec3 uEye;
uniform vec4 uLightPlace;  // Scale and shift from the world's x and z.

void main() {
    vec4 position = vec4(aPosition, 1.0);
    gl_Position = uClip * position;
    vColor = aColor * uColor;
    vPlace = vec3(0.0, 0.0, gl_Position.w * uFogLine.x + uFogLine.y);
#ifdef TEXTURED
    vec4 projected = position * uProjector;
    vPlace.xy = aUv * uUvScale + projected.xy;
#endif
#ifdef WRAP
    vDepth = projected.z;
#endif
#ifdef MAPPED
    vLightPlace = aPosition.xz * uLightPlace.xy + uLightPlace.zw;
#endif
#ifdef LIT
    vNormal = mat3(uNormals) * aNormal;
    vToEye = uEye - (uModel * position).xyz;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPattern;
uniform sampler2D uLight;
uniform vec2 uWrap;  // Repeats in a turn, and the shift.
uniform vec3 uEmission;
uniform vec4 uFog;
uniform vec3 uAmbient;
uniform vec3 uDirect;
uniform vec3 uToLight;
uniform vec4 uRim;
uniform float uGloss;
uniform float uCover;
uniform vec3 uGlow;

out vec4 oColor;

#ifdef TEXTURED
vec4 Pattern() {
#ifdef WRAP
    // The angle jumps at the back; the pattern's size on screen comes from whichever form of it is smooth here.
    float turn = atan(-vPlace.x, vDepth + 1e-6) / 6.2831853;
    float other = fract(turn);
    vec2 slope = vec2(dFdx(turn), dFdy(turn));
    vec2 otherSlope = vec2(dFdx(other), dFdy(other));
    slope = (dot(slope, slope) < dot(otherSlope, otherSlope) ? slope : otherSlope) * uWrap.x;
    return textureGrad(uPattern, vec2(turn * uWrap.x + uWrap.y, vPlace.y), vec2(slope.x, dFdx(vPlace.y)),
                       vec2(slope.y, dFdy(vPlace.y)));
#else
    return texture(uPattern, vPlace.xy);
#endif
}
#endif

void main() {
#ifdef TEXTURED
    vec4 pattern = Pattern();
#else
    vec4 pattern = vec4(1.0);
#endif
    vec3 color = pattern.rgb * vColor.rgb;
#ifdef MAPPED
    color *= texture(uLight, vLightPlace).rgb;
#endif
    vec3 added = uEmission;

#ifdef LIT
    vec3 toEye = normalize(vToEye);
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = clamp(dot(normal, uToLight) * 0.72 + 0.28, 0.0, 1.0);
    color *= uAmbient * (0.92 + 0.24 * normal.y) + uDirect * facing;

    float mirror = max(dot(normal, normalize(uToLight + toEye)), 0.0);
    float shine = mirror / (mirror + (1.0 - mirror) * (25.0 + 90.0 * uGloss));
    float edge = 1.0 - abs(dot(normal, toEye));
    added += (uDirect + uAmbient * 0.6) * shine * shine * uGloss * 1.3 + uRim.rgb * edge * edge * edge * uRim.a;
#endif

#ifdef GLOW
    color = mix(pattern.rgb * uGlow, color, pattern.a);
    pattern.a = 1.0;
#endif

    float fog = clamp(vPlace.z, 0.0, 1.0) * uFog.a;
#ifdef BLENDED
    oColor = vec4(mix(color + added * pattern.a, uFog.rgb * pattern.a * uCover, fog), pattern.a * uCover) * vColor.a;
#else
    oColor = vec4(mix(color + added, uFog.rgb, fog), 1.0);
#endif
}
#endif
