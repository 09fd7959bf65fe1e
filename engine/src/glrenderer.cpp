/*
 * Turns the game's draw calls into batches of vertices and sends them to GL through a generated
 * shader. A draw call makes room with prepare, gets a mode number from modeFor and copies its
 * vertices with append; flush then draws whatever has gathered. State that queued vertices depend
 * on (clip, viewport, texture units) may change only after a flush, which is why so many methods
 * begin with one. Before attach there is no context: pictures wait in mPending, and vertices are
 * counted but dropped.
 */
#include "glrenderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace hgeimpl {

namespace {

// Vertex attributes, bound to these locations before linking.
enum Attribute : GLuint { kPosition = 0, kMode = 1, kColor = 2, kUv = 3 };

// The mode number rides in the vertex's z, which nothing else needs:
// texture unit (kUntextured for none) + 16 for colour add + 32 for additive
// alpha.
constexpr int kUntextured = 15;
// The untextured number 15 lies above the highest unit (7) and below 16, so the three parts of a
// mode number can't run into one another.
constexpr int kColourAdd = 16;
constexpr int kAdditiveAlpha = 32;

// Takes the mode number apart again. Unit 2 with colour add and additive alpha is 2 + 16 + 32 =
// 50: 50 passes 31.5 and leaves 18, 18 passes 15.5 and leaves unit 2. The thresholds lie halfway
// between whole numbers, so small float errors don't change the result.
const char* const kVertexShader = R"(#version 110
attribute vec2 aPosition;
attribute float aMode;
attribute vec4 aColor;
attribute vec2 aUv;
uniform vec4 uTransform;
varying vec4 vColor;
varying vec2 vUv;
varying float vUnit;
varying float vColourAdd;
varying float vAdditive;
void main() {
    gl_Position = vec4(aPosition * uTransform.xy + uTransform.zw, 0.0, 1.0);
    // ARGB words lie in memory as B, G, R, A.
    vColor = aColor.zyxw;
    vUv = aUv;
    float mode = aMode;
    vAdditive = step(31.5, mode);
    mode -= 32.0 * vAdditive;
    vColourAdd = step(15.5, mode);
    vUnit = mode - 16.0 * vColourAdd;
}
)";

// Writes one sampler and one branch per unit, because GLSL 1.10 offers no dependable way to pick a
// sampler by a varying. The source must be made with the same unit count that unitFor hands out.
std::string fragmentShader(int units) {
    std::string source = "#version 110\n";
    for (int u = 0; u < units; ++u) source += "uniform sampler2D uTexture" + std::to_string(u) + ";\n";
    source += R"(varying vec4 vColor;
varying vec2 vUv;
varying float vUnit;
varying float vColourAdd;
varying float vAdditive;
void main() {
    vec4 texel = vec4(1.0);
)";
    // Unit 2 fails "< 0.5" and "< 1.5" and stops at "< 2.5". Untextured, 15, passes no test even
    // with eight units, so the texel stays white and the vertex colour shows alone.
    for (int u = 0; u < units; ++u) {
        source += u == 0 ? "    if" : "    else if";
        source += " (vUnit < " + std::to_string(u) + ".5) texel = texture2D(uTexture" +
                  std::to_string(u) + ", vUv);\n";
    }
    source += R"(    vec3 rgb = vColourAdd > 0.5 ? min(texel.rgb + vColor.rgb, 1.0) : texel.rgb * vColor.rgb;
    float alpha = texel.a * vColor.a;
    // Blended with (ONE, ONE_MINUS_SRC_ALPHA): alpha 0 makes it additive.
    gl_FragColor = vec4(rgb * alpha, alpha * (1.0 - vAdditive));
}
)";
    return source;
}

// Looks for a part of the string, since drivers add versions and other details around the name.
bool isSoftware(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
        if (renderer.find(name) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

GlRenderer::GlRenderer()
    : mVertices(new hgeVertex[kMaxVertices]), mQuadIndices(new GLushort[kMaxQuads * 6]) {
    // The index pattern never changes, so it is filled once for a full array. Quad 1 gets 4, 5, 6
    // and 4, 6, 7; the last quad starts at 65532 and ends at 65535, the largest value 16 bits
    // hold.
    for (int q = 0; q < kMaxQuads; ++q) {
        GLushort base = static_cast<GLushort>(q * 4);
        GLushort* out = &mQuadIndices[q * 6];
        out[0] = base;
        out[1] = base + 1;
        out[2] = base + 2;
        out[3] = base;
        out[4] = base + 2;
        out[5] = base + 3;
    }
}

// Releases memory only. The GL objects go in detach, which has to run while the context is
// current.
GlRenderer::~GlRenderer() = default;

// Needs the entry points loaded and mUnits decided. On failure no program or shader is left behind
// and error holds the driver's log.
bool GlRenderer::buildProgram(std::string& error) {
    auto compile = [&](GLenum type, const std::string& source) -> GLuint {
        GLuint shader = mGl.createShader(type);
        const char* text = source.c_str();
        mGl.shaderSource(shader, 1, &text, nullptr);
        mGl.compileShader(shader);
        GLint ok = GL_FALSE;
        mGl.getShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok) return shader;
        char log[1024] = {};
        mGl.getShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("Can't compile the shader: ") + log;
        mGl.deleteShader(shader);
        return 0;
    };
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    if (!vertex) return false;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentShader(mUnits));
    if (!fragment) {
        mGl.deleteShader(vertex);
        return false;
    }
    mProgram = mGl.createProgram();
    mGl.attachShader(mProgram, vertex);
    mGl.attachShader(mProgram, fragment);
    // Locations take effect at link time, so they must be bound before linkProgram.
    mGl.bindAttribLocation(mProgram, kPosition, "aPosition");
    mGl.bindAttribLocation(mProgram, kMode, "aMode");
    mGl.bindAttribLocation(mProgram, kColor, "aColor");
    mGl.bindAttribLocation(mProgram, kUv, "aUv");
    mGl.linkProgram(mProgram);
    // GL keeps an attached shader until its program is deleted, so these calls only give up our
    // own hold on them.
    mGl.deleteShader(vertex);
    mGl.deleteShader(fragment);
    GLint ok = GL_FALSE;
    mGl.getProgramiv(mProgram, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        mGl.getProgramInfoLog(mProgram, sizeof log, nullptr, log);
        error = std::string("Can't link the shader: ") + log;
        mGl.deleteProgram(mProgram);
        mProgram = 0;
        return false;
    }
    // Uniform calls act on the program in use, so this has to precede them. It stays in use from
    // here on, which applyViewport relies on.
    mGl.useProgram(mProgram);
    for (int u = 0; u < mUnits; ++u) {
        std::string name = "uTexture" + std::to_string(u);
        mGl.uniform1i(mGl.getUniformLocation(mProgram, name.c_str()), u);
    }
    mTransformLocation = mGl.getUniformLocation(mProgram, "uTransform");
    return true;
}

bool GlRenderer::attach(GlApi::Loader loader, std::string& error) {
    const char* missing = nullptr;
    if (!mGl.load(loader, missing)) {
        error = std::string("OpenGL 2.0 is needed; this one lacks ") + missing;
        return false;
    }
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    const int available = std::clamp(int(units), 1, kMaxUnits);
    // A software rasteriser runs every branch of the shader for every pixel,
    // so each extra unit costs a texture fetch per pixel: there one unit
    // (a batch per texture) is cheaper than the batches it saves.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    mUnits = renderer && isSoftware(renderer) ? 1 : available;
    // The variable overrides the software choice too, but not what the context offers: with 4
    // units available "8" gives 4, and text that is no number reads as 0 and gives 1.
    if (const char* wanted = std::getenv("HGE_GL_TEXTURE_UNITS"); wanted && *wanted)
        mUnits = std::clamp(std::atoi(wanted), 1, available);
    if (!buildProgram(error)) return false;
    mAttached = true;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader has already multiplied colour by alpha, so the source factor is one. An output
    // alpha of 0 keeps the whole background, which makes the quad additive.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    // The vertex array never moves, so the pointers are set once.
    const hgeVertex* v = mVertices.get();
    const GLsizei stride = sizeof(hgeVertex);
    mGl.enableVertexAttribArray(kPosition);
    mGl.enableVertexAttribArray(kMode);
    mGl.enableVertexAttribArray(kColor);
    mGl.enableVertexAttribArray(kUv);
    mGl.vertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, &v->x);
    mGl.vertexAttribPointer(kMode, 1, GL_FLOAT, GL_FALSE, stride, &v->z);
    mGl.vertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &v->col);
    mGl.vertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, &v->tx);

    // A new context has nothing bound, so records of an earlier batch or binding must not survive
    // into it.
    mCount = 0;
    forgetUnits();
    for (auto& [tex, image] : mPending) {
        GLuint name = 0;
        glGenTextures(1, &name);
        upload(name, image);
        mTextures[tex] = name;
    }
    mPending.clear();
    applyViewport();
    return true;
}

// Uploaded textures are forgotten as well: after another attach their handles draw untextured
// until createTexture is called for them again.
void GlRenderer::detach() {
    mCount = 0;
    if (mAttached) {
        for (auto& [tex, name] : mTextures) glDeleteTextures(1, &name);
        if (mProgram) mGl.deleteProgram(mProgram);
    }
    mTextures.clear();
    mProgram = 0;
    mAttached = false;
    mFrameReady = false;
    mInScene = false;
    forgetUnits();
}

void GlRenderer::forgetUnits() {
    std::fill(std::begin(mUnitTexture), std::end(mUnitTexture), 0);
    std::fill(std::begin(mUnitStamp), std::end(mUnitStamp), 0);
    mUnitsInBatch = 0;
    mLastTex = kNoTexture;
}

// Queued vertices are in logical pixels and get the transform that is set when they are drawn, so
// they go out under the old viewport first.
void GlRenderer::setViewport(const Viewport& viewport) {
    flush();
    mViewport = viewport;
    if (mAttached) applyViewport();
}

void GlRenderer::applyViewport() {
    const Viewport& vp = mViewport;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // Logical pixels to clip space, y downward.
    mGl.uniform4f(mTransformLocation, 2.0f / vp.logicalWidth, -2.0f / vp.logicalHeight, -1.0f, 1.0f);
    applyScissor();
}

void GlRenderer::applyScissor() {
    const Viewport& vp = mViewport;
    if (!mClip.enabled) {
        // Keeps clears off the letter-box bars.
        glScissor(vp.x, vp.y, vp.width, vp.height);
        return;
    }
    double sx = double(vp.width) / vp.logicalWidth;
    double sy = double(vp.height) / vp.logicalHeight;
    // Edges are rounded rather than sizes, so clips that touch in logical pixels still touch when
    // scaled. With an 800 by 600 screen shown at 1600 by 1200, y 100 and h 50 give top 1000 and
    // bottom 900, counted from the window's lower edge.
    int left = vp.x + int(mClip.x * sx + 0.5);
    int right = vp.x + int((mClip.x + mClip.w) * sx + 0.5);
    int top = vp.y + vp.height - int(mClip.y * sy + 0.5);
    int bottom = vp.y + vp.height - int((mClip.y + mClip.h) * sy + 0.5);
    // A clip outside the screen shrinks to an empty one: right is held at or above left and top at
    // or above bottom, as glScissor rejects negative sizes.
    left = std::clamp(left, vp.x, vp.x + vp.width);
    right = std::clamp(right, left, vp.x + vp.width);
    bottom = std::clamp(bottom, vp.y, vp.y + vp.height);
    top = std::clamp(top, bottom, vp.y + vp.height);
    glScissor(left, bottom, right - left, top - bottom);
}

void GlRenderer::upload(GLuint name, const Image& image) {
    // Unit 0 does the work; whatever it held is forgotten.
    mGl.activeTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    mUnitTexture[0] = name;
    mLastTex = kNoTexture;
    // GL's default minifying filter expects mipmaps; none are made here, and without this the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL reads width * height * 4 bytes from the pointer, so a picture with fewer becomes a 1 by 1
    // texture without data instead of a read past its end.
    bool complete = image.width > 0 && image.height > 0 &&
                    image.rgba.size() >= size_t(image.width) * image.height * 4;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, complete ? image.width : 1,
                 complete ? image.height : 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 complete ? image.rgba.data() : nullptr);
}

void GlRenderer::createTexture(HTEXTURE tex, Image&& image) {
    if (!mAttached) {
        mPending[tex] = std::move(image);
        return;
    }
    // The open batch may use unit 0, which the upload takes.
    flush();
    // A new handle starts as 0 and gets a GL name; a known one keeps its name and only its picture
    // is replaced.
    GLuint& name = mTextures[tex];
    if (name == 0) glGenTextures(1, &name);
    upload(name, image);
}

void GlRenderer::freeTexture(HTEXTURE tex) {
    mPending.erase(tex);
    auto it = mTextures.find(tex);
    if (it == mTextures.end()) return;
    // Vertices still queued may sample this texture, so they are drawn before it is deleted. The
    // unit's record is cleared because GL can give the same name to a later texture, which unitFor
    // would then take for bound.
    for (int u = 0; u < mUnits; ++u) {
        if (mUnitTexture[u] != it->second) continue;
        if (mUnitsInBatch & (1u << u)) flush();
        mUnitTexture[u] = 0;
    }
    mLastTex = kNoTexture;
    glDeleteTextures(1, &it->second);
    mTextures.erase(it);
}

// Starts with an empty batch: vertices queued since the last flush are dropped, not drawn.
void GlRenderer::beginScene() {
    mCount = 0;
    mUnitsInBatch = 0;
    mLastTex = kNoTexture;
    mInScene = true;
    mFrameReady = false;
    if (!mAttached) return;
    const Viewport& vp = mViewport;
    if (vp.x != 0 || vp.y != 0 || vp.width != vp.drawableWidth || vp.height != vp.drawableHeight) {
        // Letter-boxed: the bars are black whatever the game clears to.
        glScissor(0, 0, vp.drawableWidth, vp.drawableHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        applyScissor();
    }
}

void GlRenderer::clear(DWORD color) {
    // What was queued earlier must land before the clear, or it would appear on top of it. The
    // clear itself is limited by the scissor, hence by the clip rectangle.
    flush();
    if (!mAttached) return;
    glClearColor(GETR(color) / 255.0f, GETG(color) / 255.0f, GETB(color) / 255.0f,
                 GETA(color) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

inline void GlRenderer::prepare(Primitive primitive, int vertices) {
    // The old batch is drawn before mPrimitive changes, as flush reads it to choose the draw call.
    if (primitive != mPrimitive || mCount + vertices > kMaxVertices) {
        flush();
        mPrimitive = primitive;
    }
}

inline float GlRenderer::modeFor(HTEXTURE tex, int blend) {
    // Runs of quads with the same texture and blend skip the lookup. Each flush resets mLastTex,
    // so the first quad of a new batch goes through unitFor and marks its unit as used.
    if (tex != mLastTex || blend != mLastBlend) {
        mLastMode = resolveMode(tex, blend);
        mLastTex = tex;
        mLastBlend = blend;
    }
    return mLastMode;
}

float GlRenderer::resolveMode(HTEXTURE tex, int blend) {
    int mode = kUntextured;
    if (tex != 0 && mAttached) {
        auto it = mTextures.find(tex);
        // A texture that is gone draws as none rather than as another.
        if (it != mTextures.end()) {
            mode = unitFor(it->second);
            // Only added when a texture was found: adding to the white texel of an untextured quad
            // would always give white.
            if (blend & BLEND_COLORADD) mode += kColourAdd;
        }
    }
    if (!(blend & BLEND_ALPHABLEND)) mode += kAdditiveAlpha;
    return float(mode);
}

// Returns the unit holding the texture, or binds it to the least recently wanted unit that the
// open batch doesn't use. With two units serving A and B, a quad with C flushes the batch and
// replaces whichever was wanted longer ago.
int GlRenderer::unitFor(GLuint name) {
    ++mStamp;
    for (int u = 0; u < mUnits; ++u) {
        if (mUnitTexture[u] == name) {
            mUnitsInBatch |= 1u << u;
            mUnitStamp[u] = mStamp;
            return u;
        }
    }
    // Every unit serves the open batch: it has to be drawn first.
    const unsigned all = (1u << mUnits) - 1;
    if ((mUnitsInBatch & all) == all) flush();
    int chosen = -1;
    for (int u = 0; u < mUnits; ++u) {
        // Rebinding a unit in use would change the texture of vertices already queued. After the
        // flush above no unit is in use, so one is always found.
        if (mUnitsInBatch & (1u << u)) continue;
        if (chosen < 0 || mUnitStamp[u] < mUnitStamp[chosen]) chosen = u;
    }
    mGl.activeTexture(GL_TEXTURE0 + chosen);
    glBindTexture(GL_TEXTURE_2D, name);
    mUnitTexture[chosen] = name;
    mUnitStamp[chosen] = mStamp;
    mUnitsInBatch |= 1u << chosen;
    return chosen;
}

// The caller must have made room with prepare. The z of the given vertices is overwritten in the
// copy, so the game's own z has no effect.
inline void GlRenderer::append(const hgeVertex* vertices, int count, float mode) {
    hgeVertex* out = &mVertices[mCount];
    std::memcpy(out, vertices, sizeof(hgeVertex) * count);
    for (int i = 0; i < count; ++i) out[i].z = mode;
    mCount += count;
}

void GlRenderer::drawQuads(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) {
    while (count > 0) {
        int n = std::min(count, kMaxQuads);
        // prepare has to come before modeFor: its flush gives up all unit claims, and a mode
        // number taken earlier could name a unit that is then rebound. If modeFor flushes, append
        // still starts at the right place because it reads mCount afterwards.
        prepare(Primitive::Quads, n * 4);
        append(vertices, n * 4, modeFor(tex, blend));
        vertices += n * 4;
        count -= n;
    }
}

void GlRenderer::drawTriples(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) {
    // 65536 / 3 rounds down to 21845, so a full array holds whole triangles only.
    constexpr int kMaxTriples = kMaxVertices / 3;
    while (count > 0) {
        int n = std::min(count, kMaxTriples);
        prepare(Primitive::Triangles, n * 3);
        append(vertices, n * 3, modeFor(tex, blend));
        vertices += n * 3;
        count -= n;
    }
}

void GlRenderer::drawLine(const hgeVertex& a, const hgeVertex& b) {
    const hgeVertex ends[2] = {a, b};
    drawLines(ends, 1);
}

void GlRenderer::drawLines(const hgeVertex* vertices, int count) {
    // Worked out once for all pieces, since an untextured mode names no unit and stays valid
    // across a flush.
    const float mode = modeFor(0, BLEND_DEFAULT);
    while (count > 0) {
        const int n = std::min(count, kMaxVertices / 2);
        prepare(Primitive::Lines, n * 2);
        append(vertices, n * 2, mode);
        // Through pixel centres, so a line on whole coordinates lights that
        // row or column rather than whichever neighbour rounding picks.
        for (hgeVertex* v = &mVertices[mCount - n * 2]; v != &mVertices[mCount]; ++v) {
            v->x += 0.5f;
            v->y += 0.5f;
        }
        vertices += n * 2;
        count -= n;
    }
}

void GlRenderer::setClip(const ClipRect& clip) {
    // Two disabled clips count as equal whatever their rectangles, so setting one again doesn't
    // end the batch.
    bool same = clip.enabled == mClip.enabled &&
                (!clip.enabled || (clip.x == mClip.x && clip.y == mClip.y &&
                                   clip.w == mClip.w && clip.h == mClip.h));
    if (same) return;
    flush();
    mClip = clip;
    if (mAttached) applyScissor();
}

void GlRenderer::endScene() {
    flush();
    mInScene = false;
    // Tells snapshot that the back buffer holds a finished frame, until it is presented or a new
    // scene begins.
    mFrameReady = true;
}

void GlRenderer::flush() {
    if (mCount > 0 && mAttached) {
        switch (mPrimitive) {
        case Primitive::Quads:
            // Two quads are 8 vertices: 8 / 4 * 6 = 12 indices, all within 0 to 7.
            mGl.drawRangeElements(GL_TRIANGLES, 0, mCount - 1, mCount / 4 * 6, GL_UNSIGNED_SHORT,
                                  mQuadIndices.get());
            break;
        case Primitive::Triangles:
            glDrawArrays(GL_TRIANGLES, 0, mCount);
            break;
        case Primitive::Lines:
            glDrawArrays(GL_LINES, 0, mCount);
            break;
        }
    }
    // Also emptied when nothing could be drawn, so the array doesn't fill up without a context.
    mCount = 0;
    // The next vertices claim their units afresh.
    mUnitsInBatch = 0;
    mLastTex = kNoTexture;
}

bool GlRenderer::snapshot(const std::string& pngPath) {
    if (!mAttached) return false;
    flush();
    const Viewport& vp = mViewport;
    if (vp.width <= 0 || vp.height <= 0) return false;
    std::vector<unsigned char> pixels(size_t(vp.width) * vp.height * 4);
    // Once swapped the back buffer is undefined; what is on show is in front.
    glReadBuffer(mFrameReady ? GL_BACK : GL_FRONT);
    glReadPixels(vp.x, vp.y, vp.width, vp.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glReadBuffer(GL_BACK);

    const int width = vp.logicalWidth;
    const int height = vp.logicalHeight;
    std::vector<unsigned char> out(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // GL's rows run from the bottom up and the picture's from the top down. The nearest pixel
        // is taken, so the file has the logical size whatever the window's: from 1200 rows to 600,
        // y 0 reads row 1199 and y 599 reads row 1.
        int sourceRow = vp.height - 1 - int(int64_t(y) * vp.height / height);
        const unsigned char* row = &pixels[size_t(sourceRow) * vp.width * 4];
        unsigned char* target = &out[size_t(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + size_t(int64_t(x) * vp.width / width) * 4;
            target[x * 4 + 0] = p[0];
            target[x * 4 + 1] = p[1];
            target[x * 4 + 2] = p[2];
            target[x * 4 + 3] = 255;  // the screen has no transparency
        }
    }
    return stbi_write_png(pngPath.c_str(), width, height, 4, out.data(), width * 4) != 0;
}

}  // namespace hgeimpl
