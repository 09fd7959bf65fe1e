#pragma once

#include <string>

class HGE;

// The life of the process: start-up (engine set-up, the resources every
// screen needs, the first screen), the engine's frame loop, and the shutdown
// that takes every singleton down in a fixed order.
class Application
{
public:
    // The command line is the program's arguments joined by single blanks.
    // Without an engine the application takes its own from hgeCreate; one
    // given is used instead (and released at the end like its own).
    explicit Application(std::string commandLine, HGE* engine = nullptr);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Start-up, the loop when the engine started, shutdown. 0 after a normal
    // run, 1 when the engine could not start.
    int run();

    // Everything before the loop; false when the engine could not start (the
    // engine's message is in the log).
    bool startUp();
    void loop();
    void shutDown();

    // Only the exact word "editor" opens the curve editor.
    static bool isEditorCommand(const std::string& commandLine);
    static std::string joinArguments(int argc, const char* const* argv);

    // The engine's callbacks.
    static bool frameFunc();
    static bool focusLostFunc();
    static bool focusGainFunc();

    const std::string& getBackEditor() const { return mBackEditor; }

private:
    void configureEngine();
    void loadGlobalResources();
    void enterFirstState();

    HGE* mHge;
    std::string mCommandLine;
    std::string mBackEditor;
    bool mStarted = false;
    bool mResourcesLoaded = false;
    bool mShutDown = false;

    // The callbacks have no context: the one running application.
    static Application* sCurrent;
};
