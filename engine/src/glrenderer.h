// Draws the frame with OpenGL 2 and one small shader. Quads are gathered
// into one vertex array and sent in as few draw calls as possible: the blend
// modes differ only in what the shader computes (one GL blend function
// serves them all, with premultiplied colour) and several textures stay
// bound at once, so a batch ends only when the clip rectangle or the kind of
// primitive changes, or when more textures are in play than there are units.
// The per-quad path copies vertices; it calls GL only to bind a texture
// that no unit holds yet. On a software rasteriser one unit is used (see
// attach); HGE_GL_TEXTURE_UNITS in the environment sets the number of units
// (1 to 8) for tests and measurements.
#pragma once

#include "glapi.h"
#include "renderer.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace hgeimpl {

// Where the logical screen lies in the window's drawable, in drawable
// pixels (GL's convention: y grows upward from the bottom edge).
struct Viewport {
    int logicalWidth = 800;
    int logicalHeight = 600;
    int drawableWidth = 800;
    int drawableHeight = 600;
    int x = 0, y = 0, width = 800, height = 600;
};

class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

    // The GL context is current from here to detach: builds the shader,
    // uploads the textures made before and sets the fixed state. False with
    // a message when the context cannot run the shader.
    bool attach(GlApi::Loader loader, std::string& error);
    // Deletes the GL objects while the context is still current.
    void detach();
    void setViewport(const Viewport& viewport);
    const Viewport& viewport() const { return mViewport; }
    // The back buffer has been swapped: its content is gone.
    void onPresented() { mFrameReady = false; }
    bool inScene() const { return mInScene; }

    void createTexture(HTEXTURE tex, Image&& image) override;
    void freeTexture(HTEXTURE tex) override;

    void beginScene() override;
    void clear(DWORD color) override;
    void drawQuads(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) override;
    void drawTriples(const hgeVertex* vertices, int count, HTEXTURE tex, int blend) override;
    void drawLine(const hgeVertex& a, const hgeVertex& b) override;
    void drawLines(const hgeVertex* vertices, int count) override;
    void setClip(const ClipRect& clip) override;
    void endScene() override;
    bool snapshot(const std::string& pngPath) override;

private:
    enum class Primitive { Quads, Triangles, Lines };

    static constexpr int kMaxQuads = 16384;  // indices must fit 16 bits
    static constexpr int kMaxVertices = kMaxQuads * 4;
    static constexpr int kMaxUnits = 8;
    static constexpr HTEXTURE kNoTexture = ~HTEXTURE(0);

    // Ends the batch when the primitive changes or the array is full.
    void prepare(Primitive primitive, int vertices);
    // The shader's mode number for a texture and blend mode (see the vertex
    // shader); may end the batch to free a texture unit.
    float modeFor(HTEXTURE tex, int blend);
    float resolveMode(HTEXTURE tex, int blend);
    int unitFor(GLuint name);
    void append(const hgeVertex* vertices, int count, float mode);
    void flush();
    void forgetUnits();
    bool buildProgram(std::string& error);
    void applyViewport();
    void applyScissor();
    void upload(GLuint name, const Image& image);

    GlApi mGl;
    GLuint mProgram = 0;
    GLint mTransformLocation = -1;
    int mUnits = 0;

    std::unique_ptr<hgeVertex[]> mVertices;
    std::unique_ptr<GLushort[]> mQuadIndices;
    int mCount = 0;
    Primitive mPrimitive = Primitive::Quads;

    // The texture and blend mode of the last quad, and their mode number.
    HTEXTURE mLastTex = kNoTexture;
    int mLastBlend = -1;
    float mLastMode = 0;

    // What each texture unit holds, when it was last wanted, and which
    // units the vertices of the open batch use.
    GLuint mUnitTexture[kMaxUnits] = {};
    unsigned mUnitStamp[kMaxUnits] = {};
    unsigned mStamp = 0;
    unsigned mUnitsInBatch = 0;

    std::unordered_map<HTEXTURE, GLuint> mTextures;
    // Pictures handed over before there was a context to upload them to.
    std::unordered_map<HTEXTURE, Image> mPending;

    Viewport mViewport;
    ClipRect mClip;
    bool mAttached = false;
    bool mFrameReady = false;
    bool mInScene = false;
};

}  // namespace hgeimpl
