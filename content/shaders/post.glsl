// Copies a picture to the whole target; GRADED also bends it and changes its saturation.

VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;

void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vUv = aPosition * 0.5 + 0.5;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPicture;
uniform float uSaturation;
uniform float uBulge;

out vec4 oColor;

void main() {
#ifdef GRADED
    // Scaled so that nothing is read from beyond the picture's edge.
    vec2 offset = vUv - 0.5;
    float scale = (1.0 + uBulge * dot(offset, offset)) / (1.0 + max(uBulge, 0.0) * 0.5);
    vec4 color = texture(uPicture, 0.5 + offset * scale);
    oColor = vec4(mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, uSaturation), color.a);
#else
    oColor = texture(uPicture, vUv);
#endif
}
#endif
