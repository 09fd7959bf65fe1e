#pragma once

#include "state/basestate.h"

#include <guichan/mouselistener.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class InputFileWnd;
class MyFont;
class hgeSprite;

// The curve editor the "editor" command line opens: clicks add control
// points over a background picture, drags move them (with Alt the whole
// segment), and the console (` or Ctrl+S / Ctrl+O) takes commands or a curve
// name to save or load. Each segment is drawn as the Bezier curve through
// all its points; enemies fly the saved files.
class BezierState : public BaseState, public gcn::MouseListener
{
public:
    struct ControlPoint
    {
        int x = 0;
        int y = 0;
        bool selected = false;
    };
    struct Segment
    {
        std::vector<ControlPoint> points;
        // The curve file it came from; kept for the record only.
        std::string file;
    };

    // Draw steps outside (kMinStep, kMaxStep] are refused: they would never
    // end the sampling, or sample nothing between the ends.
    static constexpr float kMinStep = 0.001f;
    static constexpr float kMaxStep = 1.0f;

    // backEditor: a picture file to draw behind the curves; "" for the
    // game's star backdrop.
    explicit BezierState(const std::string& backEditor);
    ~BezierState() override;

    void keyPressed(gcn::KeyEvent& keyEvent) override;
    void keyReleased(gcn::KeyEvent& keyEvent) override;
    void enter() override {}
    void leave() override {}
    void update(float dt) override {}
    void render() override;
    void logic() override;

    void action(const gcn::ActionEvent& actionEvent) override;

    void mousePressed(gcn::MouseEvent& mouseEvent) override;
    void mouseReleased(gcn::MouseEvent& mouseEvent) override;
    void mouseDragged(gcn::MouseEvent& mouseEvent) override;

    // The curve point at t on integers, as the editor draws it.
    static void evaluate(const Segment& segment, float t, int& x, int& y, std::vector<double>& scratch);
    // Letters, digits, '-' and '_' in parts joined by '\' or '/'.
    static bool isCurveName(std::string_view name);

    const std::vector<Segment>& getSegments() const { return mSegments; }
    const std::map<std::string, std::string>& getProperties() const { return mProperties; }
    float getDrawStep() const { return mDrawStep; }
    bool isDebugView() const { return mDebugView; }
    bool isLoadMode() const { return mLoadMode; }
    // -1 when there is none.
    int getCurrentSegment() const { return mCurrentSegment; }
    int getCurrentIndex() const { return mCurrentIndex; }
    const ControlPoint* getGrabbedPoint() const;
    InputFileWnd* getInputWindow() const { return mInputWindow.get(); }

    // A console command or curve name, as if typed and confirmed.
    void runCommand(const std::string& text);
    void saveCurve(const std::string& name);
    void loadCurve(const std::string& name);

private:
    struct PointRef
    {
        int segment = -1;
        int point = -1;
    };

    // The first point whose 12 x 12 square holds the position.
    PointRef hitTest(int x, int y) const;
    void deselectAll();
    // Makes the segment of the grabbed point's position current (Space and
    // "continue").
    void continueAtGrabbed();
    void showInput(bool focusField);
    void hideInput();
    void deleteSelected();
    void removeEmptySegments();
    void removeSegment(int index);
    void setDrawStep(float step);
    void renderCurve(const Segment& segment);

    hgeSprite* mBackground = nullptr;
    bool mBackgroundFromFile = false;
    std::unique_ptr<hgeSprite> mPointSprite;
    std::unique_ptr<hgeSprite> mSelectedSprite;
    PointRef mGrabbed;
    float mDrawStep = 0.04f;
    float mLastMouseX = 0.0f;
    float mLastMouseY = 0.0f;
    int mCurrentSegment = -1;
    int mCurrentIndex = -1;
    std::vector<Segment> mSegments;
    std::map<std::string, std::string> mProperties;
    bool mLoadMode = false;
    bool mAltHeld = false;
    bool mDebugView = true;
    std::unique_ptr<InputFileWnd> mInputWindow;
    MyFont* mFont = nullptr;
    // Powers of t and 1 - t while a curve is drawn; grows with the longest
    // segment, so drawing allocates nothing frame after frame.
    std::vector<double> mScratch;
};
