// A ring over the picture's edge. Its clear middle is not drawn at all.

VARYING float vDepth;

#ifdef VERTEX
layout(location = 0) in vec3 aPlace;  // A direction, and 0 on the inner edge or 1 on the outer.

uniform vec2 uRadii;

void main() {
    gl_Position = vec4(aPlace.xy * mix(uRadii.x, uRadii.y, aPlace.z), 0.0, 1.0);
    vDepth = aPlace.z;
}
#endif

#ifdef FRAGMENT
uniform vec4 uColor;

out vec4 oColor;

void main() {
    oColor = uColor * vDepth * vDepth * (3.0 - 2.0 * vDepth);
}
#endif
