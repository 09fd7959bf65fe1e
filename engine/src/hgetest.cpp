/*
 * Gives tests a view into the running engine and a way to steer it. Queries look up the live
 * engine on each call and fall back to an empty answer without one; those about drawing and
 * textures also need the headless back-end. Settings and pushed input go to the shared hooks,
 * which need no engine.
 */
#include "hgetest.h"

#include "engine.h"
#include "headlessdriver.h"

namespace hgeimpl {

TestHooks& testHooks() {
    static TestHooks hooks;
    return hooks;
}

namespace {
// The cast is sound only because hgeCreate pairs the Headless value with a HeadlessDriver; the
// check must come first.
HeadlessDriver* headlessDriver() {
    Engine* engine = liveEngine();
    if (!engine || engine->backend() != hgetest::Backend::Headless) return nullptr;
    return static_cast<HeadlessDriver*>(&engine->driver());
}
}  // namespace

}  // namespace hgeimpl

namespace hgetest {

const std::vector<DrawCall>& drawCalls() {
    // Static, so the reference returned stays valid when there is no recorder.
    static const std::vector<DrawCall> none;
    hgeimpl::HeadlessDriver* driver = hgeimpl::headlessDriver();
    return driver ? driver->recorder().calls() : none;
}

std::size_t drawCallCount() {
    hgeimpl::HeadlessDriver* driver = hgeimpl::headlessDriver();
    return driver ? driver->recorder().callCount() : 0;
}

void keepDrawCalls(bool keep) {
    if (hgeimpl::HeadlessDriver* driver = hgeimpl::headlessDriver()) driver->recorder().setKeepingFrame(keep);
}

void setFrameLimit(int frames) { hgeimpl::testHooks().frameLimit = frames; }

void setFrameTime(float dt) { hgeimpl::testHooks().frameTime = dt; }

int framesRun() {
    hgeimpl::Engine* engine = hgeimpl::liveEngine();
    return engine ? engine->framesRun() : 0;
}

int channelVolume(HCHANNEL channel) {
    hgeimpl::Engine* engine = hgeimpl::liveEngine();
    return engine ? engine->channelVolume(channel) : -1;
}

void pushInput(const hgeInputEvent& event) { hgeimpl::testHooks().pendingInput.push_back(event); }

bool loadInputScript(const std::string& text, std::string& error) {
    // Parsed into a local first, so a bad script leaves the current one in place.
    hgeimpl::InputScript script;
    if (!script.parse(text, error)) return false;
    if (hgeimpl::Engine* engine = hgeimpl::liveEngine())
        engine->setInputScript(std::move(script));
    else
        hgeimpl::testHooks().script = std::move(script);
    return true;
}

bool textureImage(HTEXTURE tex, int& width, int& height, std::vector<unsigned char>& rgba) {
    hgeimpl::HeadlessDriver* driver = hgeimpl::headlessDriver();
    const hgeimpl::Image* image = driver ? driver->recorder().texture(tex) : nullptr;
    // On failure the three outputs keep their old values.
    if (!image) return false;
    width = image->width;
    height = image->height;
    rgba = image->rgba;
    return true;
}

bool snapshot(const std::string& pngPath) {
    hgeimpl::Engine* engine = hgeimpl::liveEngine();
    return engine && engine->snapshot(pngPath);
}

}  // namespace hgetest
