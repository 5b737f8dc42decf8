// Particles, halos and blob shadows. Colours come multiplied by their alpha; one without alpha adds its light.

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uClip;

void main() {
    gl_Position = uClip * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uShapes;

out vec4 oColor;

void main() {
    oColor = texture(uShapes, vUv) * vColor;
}
#endif
