/*
 * Checks the Property tables and the shape points that depend on them. Floats are read from an XML
 * file by load, while ints and strings are set at run time. The tables belong to no instance, so a
 * value set in one test is still there for later tests in the same process. A missing float goes
 * through the log and the fatal handler, which one test replaces by a throw and another leaves to
 * end the process.
 */
#include "helper/property.h"
#include "helper/utilsshape.h"
#include "log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct PropertyFatalThrown {};
// Throwing leaves getFloat before the process would end, so the test can go on and read the log.
void throwPropertyFatal(int) { throw PropertyFatalThrown{}; }

const std::string kFixtures = ZARVO_TEST_DATA "model/";

// Overwrites one string per line read, so the final line remains; a file that does not open or has
// no lines gives an empty string.
std::string lastLine(const std::string& path)
{
    std::ifstream in(path);
    std::string last;
    for (std::string line; std::getline(in, line);) last = line;
    return last;
}

TEST(PropertyTest, FloatsComeFromTheFirstRootLaterItemsWin)
{
    Property::load(kFixtures + "property.xml");
    EXPECT_FLOAT_EQ(Property::getFloat("user-width"), 64.0f);
    EXPECT_FLOAT_EQ(Property::getFloat("vulcan-01"), 1750.5f);
    // A missing name is fatal, so the 0 here means the entry is found but gives no number.
    EXPECT_FLOAT_EQ(Property::getFloat("no-value"), 0.0f);
    EXPECT_FLOAT_EQ(Property::getFloat(""), 3.25f);
    EXPECT_FLOAT_EQ(Property::getFloat("not-a-number"), 0.0f);
}

TEST(PropertyTest, MissingFloatIsFatalEvenWhenOtherTablesHoldTheName)
{
    Property::load(kFixtures + "property.xml");
    Property::setInt("second-root", 4);
    Property::setString("ignored", "text");
    zlog::reopen("property_test.log");
    const auto previous = zlog::setFatalHandler(throwPropertyFatal);
    for (const char* name : {"second-root", "ignored"}) {
        EXPECT_THROW(Property::getFloat(name), PropertyFatalThrown);
        const std::string line = lastLine("property_test.log");
        EXPECT_EQ(line.rfind("helper\\property [", 0), 0u) << line;
        EXPECT_NE(line.find("] : " + std::string(name) + " is not exist in map property.xml"),
                  std::string::npos)
            << line;
    }
    zlog::setFatalHandler(previous);
}

TEST(PropertyDeathTest, MissingFloatEndsTheProgramWithCodeOne)
{
    // The statement runs in a child process, so the exit does not end the test program itself.
    EXPECT_EXIT(Property::getFloat("no-such-price"), testing::ExitedWithCode(1), "");
}

TEST(PropertyTest, RunTimeValuesDefaultToZeroAndEmpty)
{
    EXPECT_EQ(Property::getInt("never-set-int"), 0);
    EXPECT_EQ(Property::getString("never-set-text"), "");
    Property::setInt("damaged-armor", 12);
    Property::setInt("damaged-armor", 30);
    EXPECT_EQ(Property::getInt("damaged-armor"), 30);
    Property::setString("name-profile", "first pilot");
    Property::setString("name-profile", "ace");
    EXPECT_EQ(Property::getString("name-profile"), "ace");
    // The tables are separate.
    EXPECT_EQ(Property::getString("damaged-armor"), "");
    EXPECT_EQ(Property::getInt("name-profile"), 0);
}

TEST(PropertyTest, ShapePointsOfTheCurrentPlanet)
{
    const auto previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(kFixtures);
    const int previousPlanet = Property::getInt("current-planet-id");
    Property::setInt("current-planet-id", 3);

    std::vector<PathPoint> points{{1, 2, 0}};
    Utils::loadShapePoints(points, "wedge");
    Utils::loadShapePoints(points, "unknown");
    // Restored before the ASSERT below, which would return from the test and leave the directory
    // and planet changed for later ones.
    std::filesystem::current_path(previousDirectory);
    Property::setInt("current-planet-id", previousPlanet);

    // The starting point stays, "wedge" appends three and "unknown" appends none: 1 + 3 + 0 = 4.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[1].x, 10);
    EXPECT_FLOAT_EQ(points[1].y, 20);
    EXPECT_FLOAT_EQ(points[2].x, -15.5f);
    EXPECT_FLOAT_EQ(points[3].x, 0);
    EXPECT_FLOAT_EQ(points[3].y, 7);
    EXPECT_EQ(points[3].reserved, 0);
}

}  // namespace
