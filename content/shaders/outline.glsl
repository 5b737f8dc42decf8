// A shape in one colour, swollen by a width on the screen.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

uniform mat4 uClip;
uniform vec2 uSwell;

void main() {
    gl_Position = uClip * vec4(aPosition, 1.0);
    vec4 outward = uClip * vec4(aNormal, 0.0);
    vec2 onScreen = outward.xy * gl_Position.w - gl_Position.xy * outward.w;
    gl_Position.xy += onScreen / max(length(onScreen), 1e-9) * uSwell * gl_Position.w;
}
#endif

#ifdef FRAGMENT
uniform vec4 uColor;

out vec4 oColor;

void main() {
    oColor = uColor;
}
#endif
