// Test hooks of the engine layer: choosing the back-end, reading what the
// headless back-end recorded and feeding it input. Not for the game itself.
#pragma once

#include "hge.h"

#include <string>
#include <vector>

namespace hgetest {

enum class Backend { Default, Headless, Window };

// Must be called before the first hgeCreate of a process (or after the last
// Release): it picks the back-end of the next engine made.
void selectBackend(Backend backend);
Backend currentBackend();

struct DrawCall {
    enum Kind { Quad, Triple, Line };
    Kind kind = Quad;
    hgeVertex v[4] = {};
    HTEXTURE tex = 0;
    int blend = 0;
    bool clipped = false;  // clip rectangle in logical pixels when clipped
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

// The draw calls made since the last Gfx_BeginScene (headless back-end).
const std::vector<DrawCall>& drawCalls();
// The draw calls made since the last Gfx_BeginScene, kept or not, without
// building the list (for benchmarks).
std::size_t drawCallCount();
// Headless back-end: whether the draw calls of the scenes that follow are
// kept for drawCalls() and snapshots (on by default). Off, they are only
// counted: a benchmark then times the game's drawing up to the renderer,
// not the recorder's copy of a whole frame that no real renderer keeps.
void keepDrawCalls(bool keep);

// Headless back-end: System_Start returns after this many frames (0: only
// when the frame function asks to end).
void setFrameLimit(int frames);
// Headless back-end: the fixed frame time in seconds.
void setFrameTime(float dt);
// Frames run by the current engine's System_Start so far.
int framesRun();

// Queues an event for the next frame's input.
void pushInput(const hgeInputEvent& event);
// Parses an input script (the HGE_INPUT_SCRIPT format); false with a message
// naming the line when a line is malformed.
bool loadInputScript(const std::string& text, std::string& error);

// The decoded RGBA pixels of a texture, as loaded (headless back-end).
bool textureImage(HTEXTURE tex, int& width, int& height, std::vector<unsigned char>& rgba);

// Writes the current frame as a PNG (either back-end; headless rasterises the
// recorded calls in software).
bool snapshot(const std::string& pngPath);

// The volume (0..100) of a sound channel of the live engine as last set, or
// -1 when there is no such channel.
int channelVolume(HCHANNEL channel);

// Number of engines made in this process (to check reference counting).
int enginesCreated();

}  // namespace hgetest
