// The curve editor: points added, grabbed, dragged and deleted with the
// mouse and keys, the console's commands, curve files saved and loaded
// (names kept inside the curve folder, missing or broken files reported),
// and the integer curve rule it draws with.
#include "opening_support.h"

#include "gui_input.h"
#include "profile_support.h"

#include "game.h"
#include "helper/utilsgeometry.h"
#include "helper/utilsxml.h"
#include "state/bezierstate.h"
#include "widget/textfield.h"
#include "window/inputfilewnd.h"

#include <guichan/key.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kSquareColor = 0x3060F0FFu;
constexpr std::uint32_t kSelectedColor = 0xF0A030FFu;
constexpr DWORD kPolygonColour = 0xFF00FEFBu;
constexpr DWORD kCurveColour = 0xFFFFFFFFu;

using Segment = BezierState::Segment;

Segment segmentOf(std::vector<std::pair<int, int>> points)
{
    Segment segment;
    for (const auto& [x, y] : points)
        segment.points.push_back({x, y, false});
    return segment;
}

class BezierTest : public OpeningTest
{
protected:
    void SetUp() override
    {
        OpeningTest::SetUp();
        folder().writeText("data\\config\\bezier-resource.xml",
                           "<root><sprites>"
                           "<sprite name=\"square\" file=\"data\\images\\square.png\"/>"
                           "<sprite name=\"square-selected\" file=\"data\\images\\square-selected.png\"/>"
                           "<sprite name=\"input-file\" file=\"data\\images\\input-file.png\"/>"
                           "<sprite name=\"stars-back-base\" file=\"data\\images\\stars-back-base.png\"/>"
                           "</sprites></root>");
        folder().writePng("data\\images\\square.png", 12, 12, kSquareColor);
        folder().writePng("data\\images\\square-selected.png", 12, 12, kSelectedColor);
        folder().writePng("data\\images\\input-file.png", 495, 40, 0x102030FFu);
        folder().writePng("data\\images\\stars-back-base.png", 64, 64, 0x000010FFu);
        Game::instance()->changeState(nullptr, nullptr, new BezierState(""));
        mEditor = top<BezierState>();
        ASSERT_NE(mEditor, nullptr);
    }

    void mouse(int type, float x, float y) { hgetest::pushInput(guiinput::mouseEvent(type, x, y)); }
    void clickAt(float x, float y)
    {
        mouse(INPUT_MOUSEMOVE, x, y);
        mouse(INPUT_MBUTTONDOWN, x, y);
        mouse(INPUT_MBUTTONUP, x, y);
        runFrames(1);
    }
    void drag(float fromX, float fromY, float toX, float toY, bool alt = false)
    {
        if (alt) {
            hgeInputEvent event = guiinput::keyEvent(INPUT_KEYDOWN, HGEK_ALT);
            event.flags = HGEINP_ALT;
            hgetest::pushInput(event);
            runFrames(1);
        }
        mouse(INPUT_MOUSEMOVE, fromX, fromY);
        mouse(INPUT_MBUTTONDOWN, fromX, fromY);
        runFrames(1);
        mouse(INPUT_MOUSEMOVE, (fromX + toX) / 2, (fromY + toY) / 2);
        runFrames(1);
        mouse(INPUT_MOUSEMOVE, toX, toY);
        runFrames(1);
        mouse(INPUT_MBUTTONUP, toX, toY);
        runFrames(1);
        if (alt) {
            hgetest::pushInput(guiinput::keyEvent(INPUT_KEYUP, HGEK_ALT));
            runFrames(1);
        }
    }
    void key(int hgeKey, int chr = 0)
    {
        press(hgeKey, chr);
        hgetest::pushInput(guiinput::keyEvent(INPUT_KEYUP, hgeKey, chr));
        runFrames(1);
    }
    // Types a console line: the input window opened with `, the text and Enter.
    void type(const std::string& text)
    {
        key(HGEK_GRAVE, '`');
        confirm(text);
    }
    // Types into the window already shown and confirms.
    void confirm(const std::string& text)
    {
        for (const char c : text)
            press(HGEK_A, static_cast<unsigned char>(c));
        press(HGEK_ENTER, '\r');
        runFrames(2);
    }

    static int lines(DWORD colour)
    {
        return static_cast<int>(std::count_if(hgetest::drawCalls().begin(), hgetest::drawCalls().end(), [&](const auto& call) {
            return call.kind == hgetest::DrawCall::Line && call.v[0].col == colour;
        }));
    }

    std::string curveFile(const std::string& name)
    {
        return profiletest::readFile((folder().path() / "data" / "config" / "curve" / (name + ".xml")).string());
    }
    bool warned(const std::string& part) const
    {
        for (const std::string& line : logMessages()) {
            if (line.rfind("WARNING", 0) == 0 && line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    BezierState* mEditor = nullptr;
};

}  // namespace

TEST_F(BezierTest, ThreeClicksMakeOneSegmentDrawnAsAQuadraticCurve)
{
    clickAt(100, 500);
    clickAt(300, 100);
    clickAt(500, 500);
    runFrames(1);
    ASSERT_EQ(mEditor->getSegments().size(), 1u);
    const auto& points = mEditor->getSegments()[0].points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].x, 300);
    EXPECT_EQ(points[1].y, 100);
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const auto& p) { return p.selected; }), 1);
    EXPECT_TRUE(points[2].selected);

    // Two sides of the control polygon, two plain squares and a selected
    // one, and 25 curve lines at the step 0.04 (26 samples, t = 0 .. 1).
    EXPECT_EQ(lines(kPolygonColour), 2);
    EXPECT_EQ(opening::countQuadsOfColor(kSquareColor), 2);
    EXPECT_EQ(opening::countQuadsOfColor(kSelectedColor), 1);
    EXPECT_EQ(lines(kCurveColour), 25);
    // The middle sample of a quadratic: a quarter, a half, a quarter.
    const auto& calls = hgetest::drawCalls();
    auto firstCurve = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.kind == hgetest::DrawCall::Line && c.v[0].col == kCurveColour;
    });
    ASSERT_NE(firstCurve, calls.end());
    EXPECT_EQ(firstCurve->v[0].x, 100.0f);
    EXPECT_EQ(firstCurve->v[0].y, 500.0f);

    // "t=0.1" draws 11 samples; debug off hides the polygon and the plain
    // squares but not the selected one.
    type("t=0.1");
    EXPECT_FLOAT_EQ(mEditor->getDrawStep(), 0.1f);
    EXPECT_EQ(lines(kCurveColour), 10);
    type("debug=off");
    EXPECT_EQ(lines(kPolygonColour), 0);
    EXPECT_EQ(opening::countQuadsOfColor(kSquareColor), 0);
    EXPECT_EQ(opening::countQuadsOfColor(kSelectedColor), 1);
    EXPECT_FALSE(mEditor->getInputWindow()->isVisible());
}

TEST_F(BezierTest, BreakStartsASecondSegmentAndDragsMovePointsOrTheSegment)
{
    clickAt(100, 100);
    clickAt(200, 100);
    type("break");
    clickAt(400, 400);
    clickAt(500, 400);
    ASSERT_EQ(mEditor->getSegments().size(), 2u);
    EXPECT_EQ(mEditor->getSegments()[1].points.size(), 2u);
    EXPECT_EQ(mEditor->getCurrentIndex(), 1);

    // A plain drag moves the grabbed point only and adds nothing.
    drag(200, 100, 250, 160);
    ASSERT_EQ(mEditor->getSegments()[0].points.size(), 2u);
    EXPECT_EQ(mEditor->getSegments()[0].points[1].x, 250);
    EXPECT_EQ(mEditor->getSegments()[0].points[1].y, 160);
    EXPECT_EQ(mEditor->getSegments()[1].points.size(), 2u);

    // With Alt the segment at the current index moves by the mouse's way.
    drag(100, 100, 130, 90, true);
    EXPECT_EQ(mEditor->getSegments()[0].points[0].x, 100) << "not the grabbed point's segment";
    EXPECT_EQ(mEditor->getSegments()[1].points[0].x, 430);
    EXPECT_EQ(mEditor->getSegments()[1].points[0].y, 390);
    EXPECT_EQ(mEditor->getSegments()[1].points[1].x, 530);

    // Space on a grabbed point makes its segment current: the next click
    // goes there.
    clickAt(250, 160);
    key(HGEK_SPACE, ' ');
    EXPECT_EQ(mEditor->getCurrentSegment(), 0);
    EXPECT_EQ(mEditor->getCurrentIndex(), 0);
    type("break");
    clickAt(700, 700);
    EXPECT_EQ(mEditor->getSegments().size(), 3u);

    // "continue" does what Space does, for the point grabbed last.
    clickAt(430, 390);
    type("continue");
    EXPECT_EQ(mEditor->getCurrentSegment(), 1);
    clickAt(800, 100);
    EXPECT_EQ(mEditor->getSegments()[1].points.size(), 3u);
}

TEST_F(BezierTest, PointsAreHitInsideTheirTwelvePixelSquare)
{
    clickAt(100, 100);
    type("break");
    struct Case
    {
        int x, y;
        bool hit;
    };
    for (const Case& c : {Case{94, 94, true}, Case{105, 105, true}, Case{100, 100, true}, Case{106, 100, false},
                          Case{100, 106, false}, Case{93, 100, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        mouse(INPUT_MOUSEMOVE, static_cast<float>(c.x), static_cast<float>(c.y));
        mouse(INPUT_MBUTTONDOWN, static_cast<float>(c.x), static_cast<float>(c.y));
        runFrames(1);
        EXPECT_EQ(mEditor->getGrabbedPoint() != nullptr, c.hit);
        mouse(INPUT_MBUTTONUP, static_cast<float>(c.x), static_cast<float>(c.y));
        runFrames(1);
        // A miss adds a point of its own segment: take it away again.
        key(HGEK_ESCAPE);
        clickAt(100, 100);
        type("break");
    }
}

TEST_F(BezierTest, DeleteAndTheEmptySegmentPassForgetWhatTheyRemove)
{
    clickAt(100, 100);
    type("break");
    clickAt(300, 300);
    clickAt(400, 300);
    // Grab the lone point of the first segment and delete it.
    clickAt(100, 100);
    ASSERT_NE(mEditor->getGrabbedPoint(), nullptr);
    key(HGEK_DELETE);
    EXPECT_EQ(mEditor->getGrabbedPoint(), nullptr);
    runFrames(1);
    ASSERT_EQ(mEditor->getSegments().size(), 1u);
    // The segment behind moved up and is still the current one.
    EXPECT_EQ(mEditor->getCurrentSegment(), 0);
    EXPECT_EQ(mEditor->getCurrentIndex(), 0);
    clickAt(500, 300);
    EXPECT_EQ(mEditor->getSegments()[0].points.size(), 3u);

    // Deleting every point of the current segment leaves no current one: the
    // next click starts a new segment.
    for (int x : {300, 400, 500}) {
        clickAt(static_cast<float>(x), 300);
        key(HGEK_DELETE);
    }
    runFrames(1);
    EXPECT_TRUE(mEditor->getSegments().empty());
    EXPECT_EQ(mEditor->getCurrentSegment(), -1);
    clickAt(600, 600);
    ASSERT_EQ(mEditor->getSegments().size(), 1u);
    EXPECT_EQ(mEditor->getCurrentSegment(), 0);

    // Escape without the window clears everything.
    key(HGEK_ESCAPE);
    EXPECT_TRUE(mEditor->getSegments().empty());
    EXPECT_EQ(mEditor->getGrabbedPoint(), nullptr);
}

TEST_F(BezierTest, ConsoleCommandsAndRefusedDrawSteps)
{
    type("loop:true:x");
    EXPECT_EQ(mEditor->getProperties().at("cycle"), "true");
    type("a:");
    EXPECT_EQ(mEditor->getProperties().at("cycle"), "");
    type("debug=off");
    EXPECT_FALSE(mEditor->isDebugView());
    type("debug=on");
    EXPECT_TRUE(mEditor->isDebugView());

    // Steps that would never end the drawing, or skip it, are refused.
    for (const char* step : {"t=0", "t=-0.5", "t=0.001", "t=0.0000001", "t=1.5", "t=abc"}) {
        SCOPED_TRACE(step);
        mEditor->runCommand(step);
        EXPECT_FLOAT_EQ(mEditor->getDrawStep(), 0.04f);
        EXPECT_TRUE(warned("draw step"));
    }
    mEditor->runCommand("t=1");
    EXPECT_FLOAT_EQ(mEditor->getDrawStep(), 1.0f);

    // Escape with the window open empties the properties: a save writes
    // both with empty values.
    key(HGEK_GRAVE, '`');
    EXPECT_TRUE(mEditor->getInputWindow()->isVisible());
    key(HGEK_ESCAPE);
    EXPECT_FALSE(mEditor->getInputWindow()->isVisible());
    EXPECT_TRUE(mEditor->getProperties().empty());
    clickAt(10, 20);
    type("empty");
    EXPECT_NE(curveFile("empty").find("<root cycle=\"\" rotate=\"\">"), std::string::npos) << curveFile("empty");
}

TEST_F(BezierTest, SavedCurvesLoadBackAndSaveAgainByteForByte)
{
    clickAt(10, 20);
    clickAt(30, 40);
    clickAt(50, 60);
    type("break");
    clickAt(700, 100);
    type("cycle:true");
    // Ctrl+S opens the console for a name to save under; a subfolder is made.
    press(HGEK_S, 19);
    runFrames(1);
    EXPECT_FALSE(mEditor->isLoadMode());
    for (const char c : std::string("14/edited"))
        press(HGEK_A, static_cast<unsigned char>(c));
    press(HGEK_ENTER, '\r');
    runFrames(2);
    const std::string saved = curveFile("14/edited");
    EXPECT_EQ(saved, "<?xml version=\"1.0\"?>\n"
                     "<root cycle=\"true\" rotate=\"true\">\n"
                     "\t<curve x=\"10,30,50\" y=\"20,40,60\" />\n"
                     "\t<curve x=\"700\" y=\"100\" />\n"
                     "</root>\n");

    // The game reads the same file.
    bool cycle = false, rotate = false;
    const auto curves = Utils::loadCurve("14\\edited", cycle, rotate);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0][2].x, 50.0f);
    EXPECT_TRUE(cycle);

    // Loading appends, unselected, and leaves nothing current.
    press(HGEK_O, 15);
    runFrames(1);
    EXPECT_TRUE(mEditor->isLoadMode());
    confirm("14\\edited");
    ASSERT_EQ(mEditor->getSegments().size(), 4u);
    EXPECT_EQ(mEditor->getCurrentSegment(), -1);
    for (std::size_t s = 2; s < 4; ++s) {
        const auto& loaded = mEditor->getSegments()[s].points;
        const auto& shown = mEditor->getSegments()[s - 2].points;
        ASSERT_EQ(loaded.size(), shown.size());
        for (std::size_t p = 0; p < loaded.size(); ++p) {
            EXPECT_EQ(loaded[p].x, shown[p].x);
            EXPECT_EQ(loaded[p].y, shown[p].y);
            EXPECT_FALSE(loaded[p].selected);
        }
    }
    EXPECT_EQ(mEditor->getSegments()[2].points.size(), 3u);

    // Escape clears the screen; the same file loaded and saved again gives
    // the same bytes.
    key(HGEK_ESCAPE);
    EXPECT_TRUE(mEditor->getSegments().empty());
    type("14/edited");
    ASSERT_EQ(mEditor->getSegments().size(), 2u);
    press(HGEK_S, 19);
    runFrames(1);
    confirm("again");
    EXPECT_EQ(curveFile("again"), saved);
}

TEST_F(BezierTest, BadNamesAndFilesAreReportedAndTheEditorGoesOn)
{
    clickAt(100, 100);
    clickAt(200, 200);
    for (const char* name : {"..\\..\\outside", "../outside", "/tmp/outside", "a b", "a\\", "\\a", "x.xml", ""}) {
        SCOPED_TRACE(name);
        mEditor->runCommand(name);
        EXPECT_TRUE(warned("curve name \"" + std::string(name) + "\" refused"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder().path() / "data" / "outside.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder().path() / "outside.xml"));

    // Missing and malformed files: a warning naming the file, the curves on
    // the screen stay.
    press(HGEK_O, 15);
    runFrames(1);
    key(HGEK_ESCAPE);
    mEditor->runCommand("missing");
    EXPECT_TRUE(warned("data\\config\\curve\\missing.xml"));
    folder().writeText("data\\config\\curve\\broken.xml", "<root><curve x=\"1\"</root>");
    mEditor->runCommand("broken");
    EXPECT_TRUE(warned("data\\config\\curve\\broken.xml"));
    ASSERT_EQ(mEditor->getSegments().size(), 1u);
    EXPECT_EQ(mEditor->getSegments()[0].points.size(), 2u);

    // A number that is none: the warning names the curve's file.
    folder().writeText("data\\config\\curve\\typo.xml", "<root><curve x=\"1,2x\" y=\"3,4\"/></root>");
    mEditor->runCommand("typo");
    EXPECT_TRUE(warned("data\\config\\curve\\typo.xml: point x \"2x\" is not a number"));
    EXPECT_FALSE(warned("a data file"));

    // A file that cannot be written: a warning naming it, nothing written.
    press(HGEK_S, 19);
    runFrames(1);
    key(HGEK_ESCAPE);
    profiletest::FailingWriter failing(4);
    FileWriter::install(&failing);
    mEditor->runCommand("unwritable");
    FileWriter::install(nullptr);
    EXPECT_TRUE(warned("data\\config\\curve\\unwritable.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder().path() / "data" / "config" / "curve" / "unwritable.xml"));
}

TEST(BezierRule, IntegerRuleWorkedByHand)
{
    std::vector<double> scratch;
    int x = 0, y = 0;
    // Quadratic (0,0) (100,0) (100,100) at t = 0.5: 0 + 50 + 25, 0 + 0 + 25.
    BezierState::evaluate(segmentOf({{0, 0}, {100, 0}, {100, 100}}), 0.5f, x, y, scratch);
    EXPECT_EQ(x, 75);
    EXPECT_EQ(y, 25);
    // Each term is cut toward zero twice: 2 * 33 = 66, 66 * 0.3 = 19.8 -> 19,
    // 19 * 0.7 = 13.3 -> 13 (the exact curve is at 13.86).
    BezierState::evaluate(segmentOf({{0, 0}, {33, 0}, {0, 0}}), 0.3f, x, y, scratch);
    EXPECT_EQ(x, 13);
    // A single point is that point at every t.
    for (float t : {0.0f, 0.37f, 1.0f}) {
        BezierState::evaluate(segmentOf({{-7, 12}}), t, x, y, scratch);
        EXPECT_EQ(x, -7);
        EXPECT_EQ(y, 12);
    }
    // The ends.
    BezierState::evaluate(segmentOf({{10, 20}, {500, -300}, {90, 80}}), 0.0f, x, y, scratch);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    BezierState::evaluate(segmentOf({{10, 20}, {500, -300}, {90, 80}}), 1.0f, x, y, scratch);
    EXPECT_EQ(x, 90);
    EXPECT_EQ(y, 80);
}

TEST(BezierRule, ManyPointsStayFiniteAndOnTheCurve)
{
    // 40 points: binomials up to 6.9e10 times 1000 overflow an int; every
    // point at (1000, 700): the curve is that point, less what the cuts lose
    // (under 2 per term).
    std::vector<double> scratch;
    for (int count : {24, 40, 100, 300}) {
        SCOPED_TRACE(count);
        Segment segment;
        segment.points.assign(static_cast<std::size_t>(count), BezierState::ControlPoint{1000, 700, false});
        for (float t : {0.1f, 0.5f, 0.9f}) {
            int x = 0, y = 0;
            BezierState::evaluate(segment, t, x, y, scratch);
            EXPECT_LE(x, 1000);
            EXPECT_GE(x, 1000 - 2 * count);
            EXPECT_LE(y, 700);
            EXPECT_GE(y, 700 - 2 * count);
        }
    }
}

TEST(BezierRule, AgreesWithTheGamesCurvesOnTheDemoCurves)
{
    // The editor draws what enemies fly, less what its cuts lose: each term
    // is cut twice, under 2 px per control point.
    std::vector<double> scratch;
    int compared = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(ZARVO_GAME_DIR) / "data/config/curve")) {
        if (entry.path().extension() != ".xml")
            continue;
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
        for (pugi::xml_node curve : document.child("root").children("curve")) {
            const std::vector<PathPoint> controls = Utils::readPointList(curve);
            Segment segment;
            for (const PathPoint& p : controls)
                segment.points.push_back({static_cast<int>(p.x), static_cast<int>(p.y), false});
            for (float t = 0.0f; t <= 1.0001f; t += 0.04f) {
                int x = 0, y = 0;
                BezierState::evaluate(segment, t, x, y, scratch);
                const PathPoint game = Utils::evaluateBezier(controls, t);
                const float tolerance = 2.0f * static_cast<float>(controls.size());
                EXPECT_NEAR(x, game.x, tolerance) << entry.path() << " t " << t;
                EXPECT_NEAR(y, game.y, tolerance) << entry.path() << " t " << t;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 100);
}

TEST_F(BezierTest, TheBackEditorPictureIsDrawnBehindTheCurvesOrNothingWhenItDoesNotLoad)
{
    constexpr std::uint32_t kBackColor = 0x405060FFu;
    folder().writePng("data\\images\\back.png", 32, 32, kBackColor);
    Game::instance()->changeState(nullptr, nullptr, new BezierState("data\\images\\back.png"));
    runFrames(2);
    EXPECT_EQ(opening::countQuadsOfColor(kBackColor), 1);
    EXPECT_EQ(opening::countQuadsOfColor(0x000010FFu), 0) << "not the star backdrop";

    Game::instance()->changeState(nullptr, nullptr, new BezierState("data\\images\\missing.png"));
    runFrames(2);
    ASSERT_NE(top<BezierState>(), nullptr);
    EXPECT_EQ(opening::countQuadsOfColor(kBackColor), 0);
    EXPECT_EQ(opening::countQuadsOfColor(0x000010FFu), 0);
    EXPECT_TRUE(warned("missing.png"));
}
