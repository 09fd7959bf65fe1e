// The readers of the enemy data files: formation shapes, engine files, enemy
// part files and the point lists they share.

#include "gamefolder_fixture.h"

#include "enemy/enginedescription.h"
#include "helper/enemypartrecord.h"
#include "helper/property.h"
#include "helper/utilsshape.h"
#include "helper/utilsgeometry.h"
#include "helper/utilsxml.h"

#include <pugixml.hpp>

namespace {

class EnemyFilesTest : public GameFolderTest
{
protected:
    // Returns the document's root as a node. It is a handle into mDocument and is valid only until
    // the next parse, which replaces the content.
    pugi::xml_node parse(const std::string& text)
    {
        mDocument.load_string(text.c_str());
        return mDocument;
    }
    pugi::xml_document mDocument;
};

TEST_F(EnemyFilesTest, ShapePropertiesAndTheirDefaults)
{
    struct Case
    {
        const char* properties;
        float width;
        float height;
        bool hasFlyBack;
        bool flyBack;
    };
    // Each property falls back on its own: width to 10, height to 5. A width that is present but
    // unreadable becomes 0, not the default. The fly-back value is compared with exact case, so
    // "True" counts as present but false, which is why presence and value are separate fields.
    const Case cases[] = {
        {"", 10, 5, false, false},
        {"<properties/>", 10, 5, false, false},
        {"<properties><property name='width' value='22.5'/></properties>", 22.5f, 5, false, false},
        {"<properties><property name='height' value='3'/><property name='fly-back' value='true'/></properties>",
         10, 3, true, true},
        {"<properties><property name='fly-back' value='True'/></properties>", 10, 5, true, false},
        {"<properties><property name='width' value='junk'/></properties>", 0, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        // The second object has no x, which reads as 0 and does not drop the point.
        const auto map = parse(std::string("<map><v name='V'><object x='1.5' y='2'/><object y='7'/>") +
                               c.properties + "</v></map>")
                             .child("map");
        const Utils::FormationShape shape = Utils::readShape(map, "V");
        ASSERT_EQ(shape.points.size(), 2u);
        EXPECT_FLOAT_EQ(shape.points[0].x, 1.5f);
        EXPECT_FLOAT_EQ(shape.points[1].x, 0);
        EXPECT_FLOAT_EQ(shape.points[1].y, 7);
        EXPECT_FLOAT_EQ(shape.ellipseWidth, c.width);
        EXPECT_FLOAT_EQ(shape.ellipseHeight, c.height);
        EXPECT_EQ(shape.hasFlyBack, c.hasFlyBack);
        EXPECT_EQ(shape.flyBack, c.flyBack);
    }
}

TEST_F(EnemyFilesTest, ShapesComeFromTheCurrentPlanetsList)
{
    // The tags differ on purpose (line, group, any): a shape is found by its name attribute,
    // whatever its element is called.
    folder().writeText("data\\config\\shapes\\shape-list-0.xml",
                       "<map><line name='stuff'><object x='1' y='1'/></line>"
                       "<group name='V'><object x='100' y='50'/><object x='120' y='70'/></group></map>");
    folder().writeText("data\\config\\shapes\\shape-list-4.xml", "<map><any name='V'><object x='9'/></any></map>");
    const int previous = Property::getInt("current-planet-id");
    Property::setInt("current-planet-id", 0);
    EXPECT_EQ(Utils::loadShape("V").points.size(), 2u);
    // An unknown name in an existing list gives a shape without points, whereas a missing list
    // file, as for planet 7 below, is a fatal error.
    EXPECT_TRUE(Utils::loadShape("W").points.empty());
    Property::setInt("current-planet-id", 4);
    // The same name gives this planet's own point, so the shape loaded for planet 0 must not be
    // reused.
    EXPECT_FLOAT_EQ(Utils::loadShape("V").points.at(0).x, 9);
    Property::setInt("current-planet-id", 7);
    EXPECT_EQ(fatalMessage([] { Utils::loadShape("V"); }),
              "File was not found \"data\\config\\shapes\\shape-list-7.xml\"");
    Property::setInt("current-planet-id", previous);
}

TEST_F(EnemyFilesTest, EngineFilesGiveOneOrTwoFlames)
{
    // The extension is added only where the name lacks it, so both ways of writing an engine name
    // lead to one file.
    EXPECT_EQ(EngineDescription::pathOf("linear-01"), "data\\config\\engine\\linear-01.xml");
    EXPECT_EQ(EngineDescription::pathOf("gnat.xml"), "data\\config\\engine\\gnat.xml");

    // The second point has no y, and the point1 of the next file has no coordinates at all; what
    // is absent reads as 0. The second flame is optional, but a point1 element is required, so the
    // third file is rejected even though it has a point2.
    folder().writeText("data\\config\\engine\\two.xml",
                       "<engine particle='flame'><point1 x='10' y='30'/><point2 x='-4.5'/></engine>");
    folder().writeText("data\\config\\engine\\one.xml", "<engine particle='flame'><point1/></engine>");
    folder().writeText("data\\config\\engine\\none.xml", "<engine particle='flame'><point2/></engine>");
    const EngineDescription two = EngineDescription::load("two");
    EXPECT_EQ(two.particle, "flame");
    EXPECT_FLOAT_EQ(two.point1.x, 10);
    EXPECT_FLOAT_EQ(two.point1.y, 30);
    ASSERT_TRUE(two.hasPoint2);
    EXPECT_FLOAT_EQ(two.point2.x, -4.5f);
    EXPECT_FLOAT_EQ(two.point2.y, 0);
    const EngineDescription one = EngineDescription::load("one.xml");
    EXPECT_FALSE(one.hasPoint2);
    EXPECT_FLOAT_EQ(one.point1.x, 0);
    EXPECT_EQ(fatalMessage([] { EngineDescription::load("none"); }),
              "Engine file \"data\\config\\engine\\none.xml\" has no engine element with a point1");
    EXPECT_EQ(fatalMessage([] { EngineDescription::load("absent"); }),
              "File was not found \"data\\config\\engine\\absent.xml\"");
}

TEST_F(EnemyFilesTest, PartElementsAsWritten)
{
    // The first part sets nearly everything and the second almost nothing, so values and defaults
    // are both covered. Flags come in several spellings: yes and t are true, 0 is false.
    const auto root = parse(R"(<root>
        <part name="gun" type="sprite" sprite="gun-look" clazz="gun-platform" id="gun-left" head="yes"
              canDamage="0" health="40" explosion="boom" weapon="a,b" weaponex="c" x="10" y="-5" hx="3" hy="4">
          <explosion x="1,2,3" y="4,5" name="ignored"/>
          <poly x="0,10,10" y="0,0,10"/>
          <poly x="0" y="0"/>
          <view>
            <point x="5" y="6" percent="50" animation="smoke" hx="2" scale="0.5"/>
            <point particle="fire" hx="1" hy="2"/>
          </view>
        </part>
        <part name="body" type="anim" body="t"><explosion name="big"/></part>
        <other name="skipped"/>
    </root>)");
    // The path is not opened here; it only names the file in warnings.
    const auto parts = EnemyPartRecord::readAll(root, "data\\config\\enemy\\test.xml");
    ASSERT_EQ(parts.size(), 2u);

    const EnemyPartRecord& gun = parts[0];
    EXPECT_TRUE(gun.isGun());
    // The id takes precedence over the name; the body part below has no id and goes by its name.
    EXPECT_EQ(gun.partName(), "gun-left");
    EXPECT_EQ(gun.sprite, "gun-look");
    EXPECT_EQ(gun.clazz, "gun-platform");
    EXPECT_TRUE(gun.head);
    EXPECT_EQ(gun.canDamage, std::optional<bool>(false));
    // A flag that is not written stays empty, so it can be told apart from one written as false,
    // like canDamage above.
    EXPECT_FALSE(gun.visible.has_value());
    EXPECT_FLOAT_EQ(gun.health, 40);
    EXPECT_EQ(gun.explosion, std::optional<std::string>("boom"));
    EXPECT_EQ(gun.weapon, "a,b");
    EXPECT_EQ(gun.weaponEx, "c");
    EXPECT_FLOAT_EQ(gun.y, -5);
    EXPECT_FLOAT_EQ(gun.hotSpotY, 4);
    // Three x values and two y values: two points, and a warning.
    ASSERT_EQ(gun.explosionPoints.size(), 2u);
    // Values are paired by position: the second point is (2, 5), and the third x, having no
    // partner, is dropped.
    EXPECT_FLOAT_EQ(gun.explosionPoints[1].x, 2);
    EXPECT_FLOAT_EQ(gun.explosionPoints[1].y, 5);
    // The polygon of a single point is kept too; the reader does not filter out shapes too small
    // to enclose anything.
    ASSERT_EQ(gun.polygons.size(), 2u);
    EXPECT_EQ(gun.polygons[0].size(), 3u);
    ASSERT_EQ(gun.views.size(), 2u);
    EXPECT_FLOAT_EQ(gun.views[0].percent, 50);
    EXPECT_EQ(gun.views[0].animation, "smoke");
    // Only hx: the animation keeps its own hot spot.
    EXPECT_FALSE(gun.views[0].hotSpot.has_value());
    EXPECT_EQ(gun.views[0].scale, std::optional<float>(0.5f));
    ASSERT_TRUE(gun.views[1].hotSpot.has_value());
    EXPECT_FLOAT_EQ(gun.views[1].hotSpot->y, 2);
    EXPECT_FALSE(gun.views[1].scale.has_value());

    const EnemyPartRecord& body = parts[1];
    EXPECT_FALSE(body.isGun());
    EXPECT_EQ(body.partName(), "body");
    EXPECT_FALSE(body.head);
    EXPECT_EQ(body.body, std::optional<bool>(true));
    // The attribute and the child element are kept apart: this part names its explosion only in
    // the child. Without x and y lists the child adds no points, and causes no warning either.
    EXPECT_FALSE(body.explosion.has_value());
    EXPECT_TRUE(body.hasExplosionChild);
    EXPECT_EQ(body.explosionChildName, "big");
    EXPECT_TRUE(body.explosionPoints.empty());

    // Exactly one warning for the whole text, so equal and absent lists stay silent. Parts are
    // numbered from 1 in the message.
    const auto messages = logMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "WARNING: point lists x (3) and y (2) differ in length, 2 points kept: "
                           "data\\config\\enemy\\test.xml, part 1, explosion");
}

TEST_F(EnemyFilesTest, CurveGroupsOfUnequalListsWarnWithTheFile)
{
    folder().writeText("data\\config\\curve\\01\\odd.xml",
                       "<root><curve x='1,2' y='3,4'/><curve x='1,2,3' y='3'/></root>");
    bool cycle = true;
    bool rotate = true;
    const auto groups = Utils::loadCurve("01\\odd", cycle, rotate);
    ASSERT_EQ(groups.size(), 2u);
    // The shorter list decides: three x values and one y value leave one point. The first group
    // has equal lists and adds no warning.
    EXPECT_EQ(groups[1].size(), 1u);
    ASSERT_EQ(logMessages().size(), 1u);
    EXPECT_EQ(logMessages()[0], "WARNING: point lists x (3) and y (1) differ in length, 1 points kept: "
                                "data\\config\\curve\\01\\odd.xml, curve 2");
}

TEST_F(EnemyFilesTest, CurveGroupWithoutPointsIsSkippedAndOnePointStays)
{
    folder().writeText("data\\config\\curve\\01\\gaps.xml",
                       "<root><curve x='' y=''/><curve x='40' y='50'/><curve/></root>");
    bool cycle = true;
    bool rotate = true;
    const auto groups = Utils::loadCurve("01\\gaps", cycle, rotate);
    // Empty lists and absent lists are treated alike: both groups vanish, and the one between them
    // moves to index 0.
    ASSERT_EQ(groups.size(), 1u);
    // A curve of one point is that point at its start, middle and end, so a caller can sample such
    // a group without a special case.
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        EXPECT_FLOAT_EQ(Utils::evaluateBezier(groups[0], t).x, 40.0f);
        EXPECT_FLOAT_EQ(Utils::evaluateBezier(groups[0], t).y, 50.0f);
    }
}

}  // namespace
