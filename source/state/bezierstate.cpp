/*
 * Edits Bezier curves with mouse and keyboard and keeps them in XML files. A press grabs the point
 * under the mouse, a drag moves it, and a release after a press on empty space adds a point to the
 * current segment or opens a new one. Text from the input window goes through action to
 * runCommand, which loads or saves a curve when the text is no other command. The grabbed point,
 * the current segment and the current index are positions in the segment list, so code that
 * removes entries must adjust them.
 */
#include "state/bezierstate.h"

#include "helper/datanumber.h"

#include "cursor.h"
#include "fpscounter.h"
#include "helper/filewriter.h"
#include "helper/myfont.h"
#include "helper/utilsxml.h"
#include "hge/hgesprite.h"
#include "log.h"
#include "resourcemanager.h"
#include "widget/textfield.h"
#include "window/inputfilewnd.h"

#include <guichan/actionevent.hpp>
#include <guichan/focushandler.hpp>
#include <guichan/gui.hpp>
#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>
#include <guichan/mouseevent.hpp>
#include <guichan/widgets/container.hpp>
#include <hge.h>
#include <hgepath.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

const char* const kResourceFile = "data\\config\\bezier-resource.xml";

constexpr DWORD kPolygonColour = 0xFF00FEFBu;
constexpr DWORD kCurveColour = 0xFFFFFFFFu;
constexpr float kPolygonZ = 0.5f;
// Half the side of a point's square, and its sprites' hot spot.
constexpr int kHalfSquare = 6;
// The sampling runs while t stays below this, so the last sample lies at or
// just above 1 however the steps add up in single precision.
constexpr float kLastT = 1.0001f;

// The key values guichan hands over for Ctrl+S and Ctrl+O (the control
// characters of the letters).
constexpr int kCtrlS = 19;
constexpr int kCtrlO = 15;
constexpr int kBackQuote = 96;

// Converting a double outside the range of int is undefined, so the value is clamped first. NaN,
// the one value unequal to itself, gives 0.
int clampToInt(double value)
{
    constexpr double kLimit = 2147483647.0;
    if (!(value == value))
        return 0;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

BezierState::BezierState(const std::string& backEditor)
{
    mStateName = "BezierState";
    ResourceManager* resources = ResourceManager::instance();
    resources->load(kResourceFile);
    mTop->addMouseListener(this);
    mGui->addGlobalKeyListener(this);
    if (!backEditor.empty()) {
        // A picture that does not load has no size: nothing behind the curves.
        mBackground = resources->loadSpriteFromFile(backEditor);
        // Remembered for the destructor, which frees the texture itself only for a picture loaded
        // from a file.
        mBackgroundFromFile = true;
    } else {
        mBackground = resources->getSprite("stars-back-base", true, true);
    }
    mPointSprite.reset(resources->getSprite("square", true, true));
    // The hot spot puts a point's coordinates in the middle of its square, the same square that
    // hitTest checks.
    mPointSprite->SetHotSpot(kHalfSquare, kHalfSquare);
    mSelectedSprite.reset(resources->getSprite("square-selected", true, true));
    mSelectedSprite->SetHotSpot(kHalfSquare, kHalfSquare);
    mInputWindow = std::make_unique<InputFileWnd>(this);
    mTop->add(mInputWindow.get());
    // Written with a saved curve until a command, a loaded file or Escape in the input window
    // changes them.
    mProperties["cycle"] = "false";
    mProperties["rotate"] = "true";
    mFont = resources->getFont("neuropol-18");
}

BezierState::~BezierState()
{
    ResourceManager::instance()->unload(kResourceFile);
    // The listeners are detached while the GUI still exists; the base destructor deletes it
    // afterwards.
    mTop->removeMouseListener(this);
    mGui->removeGlobalKeyListener(this);
    mInputWindow->releaseModalFocus();
    // Freed before the sprite is deleted, since the sprite is what gives the texture's handle.
    if (mBackgroundFromFile && mBackground->GetTexture())
        mHge->Texture_Free(mBackground->GetTexture());
    delete mBackground;
    FpsCounter::destroy();
}

// Null while nothing is grabbed. The pointer leads into a segment's vector, so it holds only until
// points or segments are added or removed.
const BezierState::ControlPoint* BezierState::getGrabbedPoint() const
{
    if (mGrabbed.segment < 0)
        return nullptr;
    return &mSegments[mGrabbed.segment].points[mGrabbed.point];
}

// The squares are half-open: a point at x 100 is hit from 94 to 105, but not at 106. Where squares
// overlap, the earliest segment wins, and within it the earliest point. A miss gives the default
// reference, which callers recognise by its negative segment.
BezierState::PointRef BezierState::hitTest(int x, int y) const
{
    for (int s = 0; s < static_cast<int>(mSegments.size()); ++s) {
        const std::vector<ControlPoint>& points = mSegments[s].points;
        for (int p = 0; p < static_cast<int>(points.size()); ++p) {
            const ControlPoint& point = points[p];
            if (point.x - kHalfSquare <= x && x < point.x + kHalfSquare && point.y - kHalfSquare <= y &&
                y < point.y + kHalfSquare)
                return {s, p};
        }
    }
    return {};
}

void BezierState::deselectAll()
{
    for (Segment& segment : mSegments) {
        for (ControlPoint& point : segment.points)
            point.selected = false;
    }
}

void BezierState::mousePressed(gcn::MouseEvent& mouseEvent)
{
    deselectAll();
    mLastMouseX = static_cast<float>(mouseEvent.getX());
    mLastMouseY = static_cast<float>(mouseEvent.getY());
    // What is found here also decides what the release does: after a miss it places a point, after
    // a hit it does not.
    mGrabbed = hitTest(mouseEvent.getX(), mouseEvent.getY());
    if (mGrabbed.segment >= 0)
        mSegments[mGrabbed.segment].points[mGrabbed.point].selected = true;
}

void BezierState::mouseDragged(gcn::MouseEvent& mouseEvent)
{
    if (mGrabbed.segment < 0)
        return;
    const float mouseX = static_cast<float>(mouseEvent.getX());
    const float mouseY = static_cast<float>(mouseEvent.getY());
    // Without Alt the grabbed point jumps to the mouse, whatever its offset from the mouse was at
    // the press.
    if (!mAltHeld) {
        ControlPoint& point = mSegments[mGrabbed.segment].points[mGrabbed.point];
        point.x = mouseEvent.getX();
        point.y = mouseEvent.getY();
        return;
    }
    // An Alt drag moves the segment at mCurrentIndex as a whole. That index outlives "break",
    // which resets only mCurrentSegment.
    if (mCurrentIndex < 0 || mCurrentIndex >= static_cast<int>(mSegments.size()))
        return;
    for (ControlPoint& point : mSegments[mCurrentIndex].points) {
        // Adds the mouse's travel since the last stored position: from 100 to 107, a point at 50
        // goes to 57.
        point.x = static_cast<int>(std::trunc(static_cast<float>(point.x) - (mLastMouseX - mouseX)));
        point.y = static_cast<int>(std::trunc(static_cast<float>(point.y) - (mLastMouseY - mouseY)));
    }
    mLastMouseX = mouseX;
    mLastMouseY = mouseY;
}

void BezierState::mouseReleased(gcn::MouseEvent& mouseEvent)
{
    // The press hit a point, so this release only ends a drag. mGrabbed is kept, so that Space or
    // "continue" can go on from that point.
    if (mGrabbed.segment >= 0)
        return;
    // The new point is selected but not grabbed: Delete removes it, while Space does nothing until
    // a point has been pressed.
    const ControlPoint point{mouseEvent.getX(), mouseEvent.getY(), true};
    if (mCurrentSegment >= 0) {
        std::vector<ControlPoint>& last = mSegments.back().points;
        if (!last.empty())
            last.back().selected = false;
        mSegments[mCurrentSegment].points.push_back(point);
        return;
    }
    // No segment is current at the start, after "break" and after a load, so the point opens a new
    // one.
    mSegments.push_back(Segment{{point}, {}});
    mCurrentSegment = static_cast<int>(mSegments.size()) - 1;
    mCurrentIndex = mCurrentSegment;
}

void BezierState::continueAtGrabbed()
{
    if (mGrabbed.segment < 0)
        return;
    const ControlPoint& grabbed = mSegments[mGrabbed.segment].points[mGrabbed.point];
    // Searching by position instead of taking mGrabbed.segment means that where points overlap,
    // the earliest segment there becomes the current one. New points then go to that segment's
    // end, wherever in it the grabbed point lies.
    const PointRef hit = hitTest(grabbed.x, grabbed.y);
    if (hit.segment < 0)
        return;
    deselectAll();
    mCurrentSegment = hit.segment;
    mCurrentIndex = hit.segment;
}

void BezierState::showInput(bool focusField)
{
    mInputWindow->setVisible(true);
    if (focusField)
        mInputWindow->getTextField()->requestFocus();
    mInputWindow->requestModalFocus();
}

void BezierState::hideInput()
{
    // A hidden field keeps no focus: the next ` must not be typed into it.
    TextField* field = mInputWindow->getTextField();
    if (field->isFocused())
        field->_getFocusHandler()->focusNone();
    mInputWindow->setVisible(false);
    mInputWindow->releaseModalFocus();
}

void BezierState::keyPressed(gcn::KeyEvent& keyEvent)
{
    // Alt is known only from key events: a press copies its state, and the release of any key
    // clears it.
    mAltHeld = keyEvent.isAltPressed();
    switch (keyEvent.getKey().getValue()) {
    case kBackQuote:
        // The field gets no focus yet, or the back quote itself could be typed into it;
        // keyReleased gives it the focus once the key is up.
        showInput(false);
        mInputWindow->clearText();
        break;
    case kCtrlS:
        // The mode outlasts the window: a name entered after a plain back quote is saved or loaded
        // according to whichever of Ctrl+S and Ctrl+O came last.
        mLoadMode = false;
        showInput(true);
        break;
    case kCtrlO:
        mLoadMode = true;
        showInput(true);
        break;
    case gcn::Key::SPACE:
        continueAtGrabbed();
        break;
    case gcn::Key::DELETE:
        deleteSelected();
        break;
    case gcn::Key::ESCAPE:
        if (mInputWindow->isVisible()) {
            hideInput();
            // A save after this writes empty attributes for properties that neither a command nor
            // a loaded file has set again.
            mProperties.clear();
        } else {
            // With the segments gone the stored positions would name nothing, so they are reset
            // along with them.
            mSegments.clear();
            mGrabbed = {};
            mCurrentSegment = -1;
            mCurrentIndex = -1;
        }
        break;
    default:
        break;
    }
}

void BezierState::keyReleased(gcn::KeyEvent& keyEvent)
{
    mAltHeld = false;
    TextField* field = mInputWindow->getTextField();
    if (mInputWindow->isVisible() && !field->isFocused())
        field->requestFocus();
}

// Removes at most one point from each segment, the first selected one. A segment emptied here
// stays in the list until removeEmptySegments runs, so segment indices need no shift.
void BezierState::deleteSelected()
{
    for (int s = 0; s < static_cast<int>(mSegments.size()); ++s) {
        std::vector<ControlPoint>& points = mSegments[s].points;
        const auto found = std::find_if(points.begin(), points.end(), [](const ControlPoint& p) { return p.selected; });
        if (found == points.end())
            continue;
        const int removed = static_cast<int>(found - points.begin());
        points.erase(found);
        // The grabbed point must never name a removed or shifted entry.
        if (mGrabbed.segment == s) {
            // Removing point 1 while point 3 is grabbed leaves the grab on the same point, now
            // number 2; a grabbed point 0 stays as it is.
            if (mGrabbed.point == removed)
                mGrabbed = {};
            else if (mGrabbed.point > removed)
                --mGrabbed.point;
        }
    }
}

// The index must name an existing segment. Removing segment 1 turns a reference to 3 into 2 and
// one to 1 into -1, and leaves 0 alone.
void BezierState::removeSegment(int index)
{
    mSegments.erase(mSegments.begin() + index);
    // What referred to the removed segment refers to nothing, as after
    // "break"; what lay behind it moves up with it.
    auto shift = [index](int& ref) {
        if (ref == index)
            ref = -1;
        else if (ref > index)
            --ref;
    };
    shift(mCurrentSegment);
    shift(mCurrentIndex);
    if (mGrabbed.segment == index)
        mGrabbed = {};
    else if (mGrabbed.segment > index)
        --mGrabbed.segment;
}

void BezierState::removeEmptySegments()
{
    // Runs backwards, so a removal shifts only segments that have already been looked at.
    for (int s = static_cast<int>(mSegments.size()) - 1; s >= 0; --s) {
        if (mSegments[s].points.empty())
            removeSegment(s);
    }
}

void BezierState::logic()
{
    // The GUI handles the input first, so a segment that loses its last point in this pass is gone
    // before the next render.
    mGui->logic();
    removeEmptySegments();
}

void BezierState::setDrawStep(float step)
{
    // Negating the accepted range also refuses NaN, which fails every comparison. The lower bound
    // matters because renderCurve adds the step until t passes the end: a step of zero would never
    // get there.
    if (!(step > kMinStep && step <= kMaxStep)) {
        LOG_WARNING("draw step " << step << " refused: it must lie above " << kMinStep << " and not above "
                                 << kMaxStep << "; the step stays " << mDrawStep);
        return;
    }
    mDrawStep = step;
}

void BezierState::action(const gcn::ActionEvent& actionEvent)
{
    runCommand(mInputWindow->getTextField()->getText());
    hideInput();
    mInputWindow->clearText();
}

// The order of the tests matters. "t=" anywhere in the text makes it a step, and after the fixed
// words a colon anywhere makes it a property; only what is left over is taken as a curve name.
void BezierState::runCommand(const std::string& text)
{
    if (text.find("t=") != std::string::npos) {
        // The number is read from the third character on, so "t=0.05" gives 0.05; text that is no
        // number gives 0.
        setDrawStep(static_cast<float>(std::atof(text.size() > 2 ? text.c_str() + 2 : "")));
    } else if (text == "break") {
        deselectAll();
        mGrabbed = {};
        // With no current segment the next point placed opens a new one; the segments drawn so far
        // stay.
        mCurrentSegment = -1;
    } else if (text == "continue") {
        continueAtGrabbed();
    } else if (text == "debug=off") {
        mDebugView = false;
    } else if (text == "debug=on") {
        mDebugView = true;
    } else if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        // The value runs from the first colon to the second, or to the end of the text:
        // "cycle:true" and "cycle:true:x" both give "true".
        const std::size_t next = text.find(':', colon + 1);
        mProperties["cycle"] = text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    } else if (mLoadMode) {
        loadCurve(text);
    } else {
        saveCurve(text);
    }
}

// Each part between separators needs at least one character: "boss/one" passes, while "/one",
// "boss//one" and "boss/" do not. Dots are not among the allowed characters, so ".." is refused as
// well.
bool BezierState::isCurveName(std::string_view name)
{
    bool partStarted = false;
    for (const char c : name) {
        if (c == '\\' || c == '/') {
            if (!partStarted)
                return false;
            partStarted = false;
            continue;
        }
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '_';
        if (!allowed)
            return false;
        partStarted = true;
    }
    // False for an empty name and after a trailing separator.
    return partStarted;
}

void BezierState::saveCurve(const std::string& name)
{
    if (!isCurveName(name)) {
        LOG_WARNING("curve name \"" << name << "\" refused: only letters, digits, '-' and '_' in parts joined "
                                       "by '\\' or '/'; nothing saved");
        return;
    }
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");
    const auto property = [this](const char* key) {
        const auto found = mProperties.find(key);
        // find is used because operator[] would add the missing key to the map.
        return found == mProperties.end() ? std::string() : found->second;
    };
    root.append_attribute("cycle") = property("cycle").c_str();
    root.append_attribute("rotate") = property("rotate").c_str();
    // A save can arrive in the same GUI pass as the delete that emptied a segment, before logic
    // has cleaned up; without this an empty curve element would be written.
    removeEmptySegments();
    std::vector<PathPoint> points;
    for (const Segment& segment : mSegments) {
        points.clear();
        for (const ControlPoint& point : segment.points)
            points.push_back(PathPoint{static_cast<float>(point.x), static_cast<float>(point.y), 0});
        pugi::xml_node curve = root.append_child("curve");
        Utils::writePointList(curve, points);
    }
    // The document is written to memory first, so the file is replaced with finished bytes in one
    // call.
    std::ostringstream bytes;
    document.save(bytes);

    const std::string dataPath = Utils::curvePath(name);
    const std::filesystem::path file = hgeResolvePath(dataPath);
    // An error here is not reported; if the folder is missing, it shows in the replace below,
    // whose error is logged.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string error;
    if (!FileWriter::current().replace(file.string(), bytes.str(), error)) {
        LOG_WARNING("curve not saved to " << dataPath << ": " << error);
        return;
    }
    LOG_INFO("curve saved: " << dataPath);
}

// Adds the file's curves to those already on the screen instead of replacing them. Afterwards
// nothing is grabbed and no segment is current, so new points do not end up in a loaded curve
// unless the user continues it.
void BezierState::loadCurve(const std::string& name)
{
    if (!isCurveName(name)) {
        LOG_WARNING("curve name \"" << name << "\" refused: only letters, digits, '-' and '_' in parts joined "
                                       "by '\\' or '/'; nothing loaded");
        return;
    }
    const std::string dataPath = Utils::curvePath(name);
    std::string problem;
    const std::unique_ptr<pugi::xml_document> document = Utils::readXmlDocument(dataPath, problem);
    if (!document) {
        LOG_WARNING("curve not loaded: " << problem);
        return;
    }
    // Number warnings name the curve's file.
    const DataNumber::FileScope numbersOf(dataPath);
    const pugi::xml_node root = document->child("root");
    for (const char* key : {"cycle", "rotate"}) {
        const char* value = root.attribute(key).as_string();
        // A missing or empty attribute leaves the present value in place.
        if (*value)
            mProperties[key] = value;
    }
    int index = 0;
    for (pugi::xml_node curve = root.child("curve"); curve; curve = curve.next_sibling("curve")) {
        ++index;
        Segment segment;
        segment.file = name;
        // Points are kept in whole pixels, so a fraction in the file is cut off: 12.9 becomes 12.
        // Messages count the curves from 1.
        for (const PathPoint& point : Utils::readPointList(curve, dataPath + ", curve " + std::to_string(index)))
            segment.points.push_back(ControlPoint{static_cast<int>(point.x), static_cast<int>(point.y), false});
        mSegments.push_back(std::move(segment));
    }
    mGrabbed = {};
    mCurrentSegment = -1;
}

// Weights point i with binomial(d, i) * t^i * (1 - t)^(d - i) and sums the results, d being the
// number of points less one. For x values 0, 100 and 200 at t = 0.5 the terms are 0, 50 and 50,
// which gives 100. No points give 0, 0.
void BezierState::evaluate(const Segment& segment, float t, int& x, int& y, std::vector<double>& scratch)
{
    const std::vector<ControlPoint>& points = segment.points;
    const int count = static_cast<int>(points.size());
    x = 0;
    y = 0;
    if (count == 0)
        return;
    const int d = count - 1;
    // Powers of t and of 1 - t by repeated multiplication, as the integer
    // rule builds them; the binomials and products in double precision,
    // which hold every value the integer rule could hold exactly and stay
    // finite for any number of points.
    if (scratch.size() < 2 * static_cast<std::size_t>(count))
        scratch.resize(2 * static_cast<std::size_t>(count));
    // One buffer holds both tables: count powers of t, then count powers of 1 - t. It only grows
    // and is reused from sample to sample, which saves an allocation for each.
    double* tPower = scratch.data();
    double* uPower = scratch.data() + count;
    const double tt = t;
    const double u = 1.0 - tt;
    // Power 0 is 1 even where t or 1 - t is 0, so the curve starts exactly on its first point.
    tPower[0] = 1.0;
    uPower[0] = 1.0;
    for (int i = 1; i <= d; ++i) {
        tPower[i] = tPower[i - 1] * tt;
        uPower[i] = uPower[i - 1] * u;
    }
    double coefficient = 1.0;
    double sumX = 0.0;
    double sumY = 0.0;
    for (int i = 0; i <= d; ++i) {
        double bx = coefficient * points[i].x;
        double by = coefficient * points[i].y;
        // Cutting after each product can pull the curve a little towards zero: two points at x 5
        // give 2 + 2 = 4 at t = 0.5, not 5.
        bx = std::trunc(std::trunc(bx * tPower[i]) * uPower[d - i]);
        by = std::trunc(std::trunc(by * tPower[i]) * uPower[d - i]);
        sumX += bx;
        sumY += by;
        // Steps from one binomial to the next; for d = 3 it runs 1, 3, 3, 1. Multiplying before
        // dividing keeps the result whole.
        coefficient = coefficient * (d - i) / (i + 1);
    }
    x = clampToInt(sumX);
    y = clampToInt(sumY);
}

void BezierState::renderCurve(const Segment& segment)
{
    int lastX = 0;
    int lastY = 0;
    evaluate(segment, 0.0f, lastX, lastY, mScratch);
    // Each pass draws one straight line from the previous sample; a step of 0.25 gives four lines,
    // the last ending at t = 1.
    for (float t = mDrawStep; t <= kLastT; t += mDrawStep) {
        int x = 0;
        int y = 0;
        evaluate(segment, t, x, y, mScratch);
        mHge->Gfx_RenderLine(static_cast<float>(lastX), static_cast<float>(lastY), static_cast<float>(x),
                             static_cast<float>(y), kCurveColour);
        lastX = x;
        lastY = y;
    }
}

void BezierState::render()
{
    mBackground->Render(0.0f, 0.0f);
    if (mDebugView) {
        for (const Segment& segment : mSegments) {
            const std::vector<ControlPoint>& points = segment.points;
            for (std::size_t i = 1; i < points.size(); ++i)
                mHge->Gfx_RenderLine(static_cast<float>(points[i - 1].x), static_cast<float>(points[i - 1].y),
                                     static_cast<float>(points[i].x), static_cast<float>(points[i].y),
                                     kPolygonColour, kPolygonZ);
        }
    }
    for (const Segment& segment : mSegments) {
        for (const ControlPoint& point : segment.points) {
            // A selected point shows even with the debug view off, the others only with it on.
            if (point.selected)
                mSelectedSprite->Render(static_cast<float>(point.x), static_cast<float>(point.y));
            else if (mDebugView)
                mPointSprite->Render(static_cast<float>(point.x), static_cast<float>(point.y));
        }
    }
    for (const Segment& segment : mSegments)
        renderCurve(segment);
    mGui->draw();
    // Without the font only the readout of the cursor's position is left out.
    if (mFont) {
        const Cursor* cursor = Cursor::instance();
        mFont->printf(0.0f, 0.0f, 0, "%gx%g", cursor->mX, cursor->mY);
    }
    FpsCounter::instance()->render();
}
