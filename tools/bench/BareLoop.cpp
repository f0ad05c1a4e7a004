/*
 * Draws textured quads with plain OpenGL ES 2 calls, in two draws a frame: the background, then
 * all the other quads. The constructor builds the program and two buffers, so a GL context must be
 * current from then until the destructor has run. In each Draw, Emit gathers corners and indices
 * in the two vectors, and a batch step uploads, draws and empties them.
 */
#include "bench/BareLoop.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace {
// Pixels become clip space: on a screen 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5.
const char* vertexSource = R"(attribute vec2 position; attribute vec2 uv; varying vec2 vuv;
uniform vec2 screen;
void main() { vuv = uv; gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0); })";
const char* fragmentSource = R"(precision mediump float; varying vec2 vuv; uniform sampler2D tex;
void main() { gl_FragColor = texture2D(tex, vuv); })";

unsigned Compile(unsigned kind, const char* source) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) throw std::runtime_error("the bare loop's shader does not compile");
    return s;
}
} // namespace

BareLoop::BareLoop(unsigned texture, int width, int height) : texture(texture), width(width), height(height) {
    program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(program);
    // Locations are assigned by linking, so they are asked for only after it.
    position = glGetAttribLocation(program, "position");
    uv = glGetAttribLocation(program, "uv");
    glGenBuffers(1, &buffer);
    glGenBuffers(1, &indices);
}

// The texture is left alone: it was handed in by the caller, not made here.
BareLoop::~BareLoop() {
    glDeleteBuffers(1, &buffer);
    glDeleteBuffers(1, &indices);
    glDeleteProgram(program);
}

void BareLoop::Emit(const Quad& q) {
    // A vertex is four floats (x, y, u, v), so a quad adds 16. The third quad of a batch finds 32
    // floats: its base is 8 and its triangles are 8, 9, 10 and 8, 10, 11. Sixteen-bit indices
    // reach 16384 quads in a batch.
    auto base = static_cast<unsigned short>(vertices.size() / 4);
    float x0 = q.centre.x - q.size.x / 2, x1 = q.centre.x + q.size.x / 2;
    float y0 = q.centre.y - q.size.y / 2, y1 = q.centre.y + q.size.y / 2;
    vertices.insert(vertices.end(), {x0, y0, q.uvMin.x, q.uvMin.y, x1, y0, q.uvMax.x, q.uvMin.y, x1, y1, q.uvMax.x,
                                     q.uvMax.y, x0, y1, q.uvMin.x, q.uvMax.y});
    order.insert(order.end(), {base, static_cast<unsigned short>(base + 1), static_cast<unsigned short>(base + 2), base,
                               static_cast<unsigned short>(base + 2), static_cast<unsigned short>(base + 3)});
}

void BareLoop::Draw(const std::vector<Quad>& quads, unsigned background, const Quad& backgroundQuad) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(glGetUniformLocation(program, "tex"), 0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glEnableVertexAttribArray(static_cast<unsigned>(position));
    glEnableVertexAttribArray(static_cast<unsigned>(uv));
    auto drawBatch = [&](unsigned tex) {
        glBindTexture(GL_TEXTURE_2D, tex);
        glBufferData(GL_ARRAY_BUFFER, static_cast<long>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<long>(order.size() * sizeof(unsigned short)), order.data(),
                     GL_STREAM_DRAW);
        // The stride is the vertex's 16 bytes, with u and v 8 bytes in; both offsets count from
        // the start of the bound buffer.
        glVertexAttribPointer(static_cast<unsigned>(position), 2, GL_FLOAT, GL_FALSE, 16, nullptr);
        glVertexAttribPointer(static_cast<unsigned>(uv), 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
        glDrawElements(GL_TRIANGLES, static_cast<int>(order.size()), GL_UNSIGNED_SHORT, nullptr);
        // Emptied so that the next batch's indices start at 0 again.
        vertices.clear();
        order.clear();
    };
    // Drawn first, because the later quads blend over what is already there.
    Emit(backgroundQuad);
    drawBatch(background);
    for (const auto& q : quads)
        Emit(q);
    drawBatch(texture);
    glFinish();
}
