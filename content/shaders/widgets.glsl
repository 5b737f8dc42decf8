// Every widget is a rounded box, coloured and perhaps textured. Colours are premultiplied.
VARYING vec4 color;
VARYING vec4 uvAndPlace;
flat VARYING vec4 outline;
flat VARYING vec4 look;

#ifdef VERTEX
layout(location = 0) in vec4 inPositionAndUv;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inFromCenter;
layout(location = 3) in vec4 inOutline;
layout(location = 4) in vec4 inLook;
uniform mat4 pixelsToClip;

void main() {
    gl_Position = pixelsToClip * vec4(inPositionAndUv.xy, 0.0, 1.0);
    color = inColor;
    uvAndPlace = vec4(inPositionAndUv.zw, inFromCenter);
    outline = inOutline;
    look = inLook;
}
#else
uniform sampler2D picture;
out vec4 result;

void main() {
    vec2 beyond = abs(uvAndPlace.zw) - outline.xy;
    float inside = outline.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float cover = smoothstep(-0.5, 0.5, min(inside, look.w - inside) * outline.w);
    result = color * cover;
#ifdef TEXTURED
    result *= clamp(texture(picture, uvAndPlace.xy) * look.x + look.y, 0.0, 1.0);
#endif
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.25, 0.5, 0.1))), look.z);
}
#endif
