// The installation creator and its description file: names, properties,
// size, part classes, health by difficulty, angles, polygons, fires, named
// animations, zones, and the files it refuses.
#include "platform_support.h"

#include "enemy/fire.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gunhelicopter.h"
#include "enemy/part/gunplatform.h"
#include "enemy/part/gunplatformanim.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partplatform.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "platform/platform.h"
#include "platform/platform1.h"
#include "platform/platformaction.h"
#include "platform/platformrotate.h"
#include "platform/spray.h"
#include "weapondescription.h"

#include <string>
#include <typeindex>
#include <typeinfo>

namespace {

using PlatformCreatorTest = PlatformTest;

// Pins down which source wins for the name and size. The name is taken from the placement's "id"
// property first, then from the file's id attribute, then from the sprite's name, and is empty
// when none of the three is given. Size comes from the width and height attributes or the sprite.
TEST_F(PlatformCreatorTest, NamesAndPropertiesComeFromPlacementFileAndSprite)
{
    // The id attribute and the "id" property differ on purpose, so the checks can tell which of
    // the two became the name and which stayed an ordinary property.
    writePlatform("named.xml", R"(<platform type="platform" id="file-name" music="march" sprite="deck">
  <properties><property name="id" value="file-id"/><property name="speed" value="file"/><property name="only" value="file"/></properties>
</platform>)");
    writePlatform("nameless.xml", R"(<platform type="platform" sprite="deck"/>)");
    writePlatform("bare.xml", R"(<platform type="platform"/>)");
    writePlatform("sized.xml", R"(<platform type="platform" width="64"/>)");

    // The three numbers are x, y and speed, read back below as mX, mY and mSpeed. The file gives
    // no size, so the 100 by 80 can only come from the "deck" sprite.
    AbstractPlatform* plain = build("named.xml", 10.0f, 20.0f, 30.0f);
    EXPECT_EQ(plain->mName, "file-name");  // the file's "id" property renames nothing
    EXPECT_EQ(plain->getMusic(), "march");
    EXPECT_EQ(plain->getProperty("id", false), "file-id");
    EXPECT_FLOAT_EQ(plain->mWidth, 100.0f);
    EXPECT_FLOAT_EQ(plain->mHeight, 80.0f);
    EXPECT_FLOAT_EQ(plain->mX, 10.0f);
    EXPECT_FLOAT_EQ(plain->mY, 20.0f);
    EXPECT_FLOAT_EQ(plain->mSpeed, 30.0f);
    // Neither the file nor the call sets an angle, so 90 is the starting value.
    EXPECT_FLOAT_EQ(plain->mAngle, 90.0f);

    // The same file is placed again with properties of its own. They are merged over the file's by
    // name: "id" and "speed" take the placement's values, while "only", which the placement leaves
    // out, keeps the file's.
    AbstractPlatform* renamed = build("named.xml", 0.0f, 0.0f, 0.0f, {{"id", "placed"}, {"speed", "placement"}});
    EXPECT_EQ(renamed->mName, "placed");
    EXPECT_EQ(renamed->getProperty("speed", false), "placement");
    EXPECT_EQ(renamed->getProperty("only", false), "file");

    EXPECT_EQ(build("nameless.xml")->mName, "deck");
    // With no id, sprite or size, the installation is still built, with an empty name and zero
    // width. A missing sprite attribute is thus no error, unlike a sprite name that can't be
    // found.
    AbstractPlatform* bare = build("bare.xml");
    EXPECT_EQ(bare->mName, "");
    EXPECT_FLOAT_EQ(bare->mWidth, 0.0f);
    // A width on its own does not imply a height: the missing one stays 0.
    AbstractPlatform* sized = build("sized.xml");
    EXPECT_FLOAT_EQ(sized->mWidth, 64.0f);
    EXPECT_FLOAT_EQ(sized->mHeight, 0.0f);
}

// Maps the type attribute to a class, and checks that the new object has already handled "init" by
// the time build returns.
TEST_F(PlatformCreatorTest, EveryTypeNameMakesItsClassAndRaisesInit)
{
    // Keep "platform-action" as the last row: after the loop mPlatforms.back() is read as the
    // installation that row built.
    const std::pair<const char*, std::type_index> rows[] = {
        {"platform", typeid(Platform)},        {"platform1", typeid(Platform1)}, {"platform-rotate", typeid(PlatformRotate)},
        {"spray", typeid(Spray)},              {"platform-action", typeid(PlatformAction)},
    };
    for (const auto& [type, index] : rows) {
        // One file name is written over for each row, so a build that kept an earlier reading of
        // it would give the wrong class from the second row on. Width and height are given here as
        // properties, not as attributes.
        writePlatform("typed.xml", std::string("<platform type=\"") + type +
                                       "\"><properties><property name=\"width\" value=\"12\"/>"
                                       "<property name=\"height\" value=\"34\"/></properties></platform>");
        AbstractPlatform* platform = build("typed.xml");
        // typeid on the object gives its exact class. A dynamic_cast would also accept a derived
        // class and so miss a type name mapped to the wrong one.
        EXPECT_EQ(std::type_index(typeid(*platform)), index) << type;
    }
    // PlatformAction takes its size from its properties at "init".
    EXPECT_FLOAT_EQ(mPlatforms.back()->mWidth, 12.0f);
    EXPECT_FLOAT_EQ(mPlatforms.back()->mHeight, 34.0f);
}

// Two things pick a part's class: whether it carries a weapon and whether its "before" is a
// picture or an animation. That gives the four classes of the first four parts; a type attribute
// on the poly, as on the fifth, picks the class by name instead.
TEST_F(PlatformCreatorTest, PartClassesPositionsHotSpotsAndWeapons)
{
    // Of the two bodies neither has a head attribute, and of the guns two have one, spelled "yes"
    // and "true". This lets the checks separate the default for a body from the default for a gun.
    writePlatform("parts.xml", R"(<platform type="platform" sprite="deck">
  <touchable>
    <poly id="plain-body"><before texture="body" x="5" y="6" hotspotX="7" hotspotY="8"/></poly>
    <poly id="anim-body"><before type="anim" texture="vent" x="1" y="2"/></poly>
    <poly id="sprite-gun" weapon="single" weaponex="burst" head="yes" hotspotx="10" hotspoty="9"><before texture="gun" x="30" y="40"/></poly>
    <poly id="anim-gun" weaponex="burst"><before type="anim" texture="vent"/></poly>
    <poly id="typed-gun" type="gun-helicopter" weapon="single" head="true"><before texture="gun"/></poly>
  </touchable>
</platform>)");
    AbstractPlatform* platform = build("parts.xml", 100.0f, 200.0f);
    // Stops the test here on a wrong count, since the parts looked up below are dereferenced
    // without a null check.
    ASSERT_EQ(platform->getParts().size(), 5u);

    AbstractPart* body = platform->findPart("plain-body");
    EXPECT_EQ(std::type_index(typeid(*body)), std::type_index(typeid(PartPlatform)));
    // A part without weapons is a head by default, though the file does not say so.
    EXPECT_TRUE(body->mHead);
    EXPECT_FLOAT_EQ(body->mX, 5.0f);
    EXPECT_FLOAT_EQ(body->mY, 6.0f);
    // The part keeps its own offset of 5 and 6 from the file, and the installation's position is
    // held apart as the origin. The two are not added together in mX and mY.
    EXPECT_FLOAT_EQ(body->mOriginX, 100.0f);
    EXPECT_FLOAT_EQ(body->mOriginY, 200.0f);
    EXPECT_FALSE(body->hasWeapons());

    AbstractPart* animBody = platform->findPart("anim-body");
    EXPECT_EQ(std::type_index(typeid(*animBody)), std::type_index(typeid(PartAnim)));
    EXPECT_TRUE(animBody->mHead);
    // The file states no size for this part, so the width comes from the "vent" animation.
    EXPECT_FLOAT_EQ(animBody->mWidth, 16.0f);

    AbstractPart* gun = platform->findPart("sprite-gun");
    EXPECT_EQ(std::type_index(typeid(*gun)), std::type_index(typeid(GunPlatform)));
    EXPECT_TRUE(gun->mHead);
    EXPECT_FLOAT_EQ(gun->mHotSpotX, 10.0f);
    EXPECT_FLOAT_EQ(gun->mHotSpotY, 9.0f);
    EXPECT_FLOAT_EQ(gun->mRadius, 8.0f);  // 20 / 2.5
    // This part names both kinds of weapon, yet only "single" is mounted and the burst list stays
    // empty. The next gun names weaponex alone and does get a burst weapon.
    ASSERT_EQ(gun->getWeapons().size(), 1u);  // weapon wins over weaponex
    EXPECT_EQ(gun->getWeapons().front()->mName, "single");
    EXPECT_TRUE(gun->getBurstWeapons().empty());

    AbstractPart* animGun = platform->findPart("anim-gun");
    EXPECT_EQ(std::type_index(typeid(*animGun)), std::type_index(typeid(GunPlatformAnim)));
    // Without a head attribute a gun is not a head, the opposite of the default for the bodies
    // above.
    EXPECT_FALSE(animGun->mHead);
    // static_cast checks nothing by itself; it relies on the class compared just above.
    EXPECT_NE(static_cast<GunPlatformAnim*>(animGun)->getAnimation(), nullptr);
    EXPECT_EQ(animGun->getBurstWeapons().size(), 1u);

    AbstractPart* typed = platform->findPart("typed-gun");
    EXPECT_EQ(std::type_index(typeid(*typed)), std::type_index(typeid(GunHelicopter)));
    EXPECT_FALSE(typed->mHead);  // its class decides, not "head"
}

// The same four parts are built at five difficulties. One gives no health, one gives 40, one gives
// 0 and one gives a word that is no number.
TEST_F(PlatformCreatorTest, HealthFollowsTheDifficulty)
{
    writePlatform("health.xml", R"(<platform type="platform">
  <touchable>
    <poly id="default"><before texture="body"/></poly>
    <poly id="forty" health="40"><before texture="body"/></poly>
    <poly id="zero" health="0"><before texture="body"/></poly>
    <poly id="word" health="strong"><before texture="body"/></poly>
  </touchable>
</platform>)");
    // byDefault is the health expected of the part that gives none and also of those whose value
    // is 0 or unreadable; forty is for the part that asks for 40.
    struct Row
    {
        float difficulty;
        float byDefault;
        float forty;
    };
    // Health is the same at 1.5 as at 1. The default and a stated value do not shrink in step: at
    // difficulty 2 the default drops from 100 to 80 while 40 is still 40, and at 3 they are 70 and
    // 34.
    for (const Row& row : {Row{1.0f, 100.0f, 40.0f}, Row{1.5f, 100.0f, 40.0f}, Row{2.0f, 80.0f, 40.0f},
                           Row{3.0f, 70.0f, 34.0f}, Row{5.0f, 50.0f, 30.0f}}) {
        // Must be set before the build: the health read straight after it already has the
        // difficulty worked in.
        Game::instance()->mDifficulty = row.difficulty;
        AbstractPlatform* platform = build("health.xml");
        EXPECT_FLOAT_EQ(platform->findPart("default")->mHealth, row.byDefault) << row.difficulty;
        EXPECT_FLOAT_EQ(platform->findPart("forty")->mHealth, row.forty) << row.difficulty;
        // Full health is reduced along with health, so a new part starts at its full mark, not at
        // 34 out of 40.
        EXPECT_FLOAT_EQ(platform->findPart("forty")->mFullHealth, row.forty) << row.difficulty;
        // Zero and an unreadable word count as "not given". At difficulty 1 both parts get 100,
        // rather than starting with no health at all.
        EXPECT_FLOAT_EQ(platform->findPart("zero")->mHealth, row.byDefault) << row.difficulty;
        EXPECT_FLOAT_EQ(platform->findPart("word")->mHealth, row.byDefault) << row.difficulty;
    }
}

// Covers the odd values a part may carry: angles outside 0 to 360, the short spelling of the hot
// spot, flags written as words or digits, and coordinate lists of unequal length.
TEST_F(PlatformCreatorTest, AnglesScalesVisibilityAndPolygons)
{
    // The first part is scaled by 2 and its polygon is a square of 10, so the point checks below
    // also show whether scale stretches the polygon. The second part has five x values but four y
    // values.
    writePlatform("shapes.xml", R"(<platform type="platform">
  <touchable>
    <poly id="wide" angle="400" scale="2" canDamage="no" visible="0" hx="3" x="0,10,10,0" y="0,0,10,10"><before texture="body"/></poly>
    <poly id="back" angle="-30" x="0,10,10,0,99" y="0,0,10,10"><before texture="body"/></poly>
  </touchable>
</platform>)");
    AbstractPlatform* platform = build("shapes.xml", 100.0f, 100.0f);
    AbstractPart* wide = platform->findPart("wide");
    // The angle in degrees is kept as written; only the one in radians is brought into a single
    // turn. Here 400 - 360 = 40 degrees, and below -30 + 360 = 330 degrees.
    EXPECT_FLOAT_EQ(wide->mAngle, 400.0f);
    EXPECT_NEAR(wide->mAngleRad, 40.0f * 3.14159265f / 180.0f, 1e-5f);
    EXPECT_FLOAT_EQ(wide->mScale, 2.0f);
    EXPECT_FALSE(wide->mCanDamage);
    EXPECT_FALSE(wide->mVisible);
    // "hx" is read like "hotspotx". With no "hy" beside it the other coordinate is 0.
    EXPECT_FLOAT_EQ(wide->mHotSpotX, 3.0f);
    EXPECT_FLOAT_EQ(wide->mHotSpotY, 0.0f);
    // The polygon is relative to the installation, not to the part.
    EXPECT_TRUE(wide->containsPoint(105.0f, 105.0f, 0.0f, 0.0f));
    // The installation stands at 100, 100, so the square covers 100 to 110 and 111 lies just
    // outside. Were the polygon doubled by the part's scale, it would reach 120 and this point
    // would be inside.
    EXPECT_FALSE(wide->containsPoint(111.0f, 105.0f, 0.0f, 0.0f));

    AbstractPart* back = platform->findPart("back");
    EXPECT_NEAR(back->mAngleRad, 330.0f * 3.14159265f / 180.0f, 1e-5f);
    // A y list shorter than the x list pairs up to its length, with a
    // warning naming the file and the part.
    ASSERT_EQ(back->getShapes().size(), 1u);
    // Four pairs make a closed outline of four edges, the closing one included. The fifth x, 99,
    // has no partner and is dropped.
    EXPECT_EQ(back->getShapes().front().polygons().front().edges().size(), 4u);
    bool warned = false;
    // rfind with position 0 only matches at the very start, so it serves as a prefix test. Prefix,
    // file name and part name must all be in one message; three separate messages with one each
    // would not do.
    for (const std::string& message : logMessages())
        warned = warned || (message.rfind("WARNING: ", 0) == 0 && message.find("shapes.xml") != std::string::npos &&
                            message.find("\"back\"") != std::string::npos);
    EXPECT_TRUE(warned);
}

// Reads one file that uses the optional elements together, then checks where their values end up:
// in the part, its record, the named animations or the explosion zone.
TEST_F(PlatformCreatorTest, LeftoversFiresAnimationsAndZones)
{
    // Many attributes are left out on purpose to show their defaults. Zone "a" has no weapon
    // flags, the bonus no value, the flame no duration and the first animation no id.
    writePlatform("full.xml", R"(<platform type="platform" sprite="deck">
  <properties/>
  <touchable>
    <poly id="body" x="0,10,10" y="0,0,10">
      <before texture="body"/>
      <fly><zone id="a" x="1" y="2" width="3" height="4"/><zone id="b" weaponCollision="y" weaponExplosion="n"/></fly>
      <explosion name="part-boom" x="1,2" y="3,4"/>
      <after texture="wreck" x="5" y="6"/>
      <bonus name="shield"/>
      <action name="went"/>
      <fire><fireplace><flame anim="vent" x="1" y="2" delay="0.5"/><smoke particle="smoke" duration="3"/></fireplace></fire>
    </poly>
  </touchable>
  <animation>
    <anim name="vent" x="7" y="8" hx="2" hy="3" scale="1.5" flipx="1" flipy="true"/>
    <anim name="vent" id="second"/>
  </animation>
  <explosionable>
    <zone action="boom"><explosion name="part-boom" x="1" y="2" delay="3"/><texture name="crater" x="4" y="5"/>
      <action name="a,b"/><fire><fireplace><smoke particle="smoke"/></fireplace></fire></zone>
  </explosionable>
</platform>)");
    AbstractPlatform* platform = build("full.xml");
    EXPECT_TRUE(platform->getProperties().empty());  // an empty properties element adds nothing
    const PlatformPartRecord& record = *platform->findPartRecord("body");
    ASSERT_EQ(record.mFlyZones.size(), 2u);
    EXPECT_FLOAT_EQ(record.mFlyZones[0].mHeight, 4.0f);
    // Left out, weaponCollision is false and weaponExplosion is true. Zone "b" sets both the other
    // way round, so a reader that ignored the attributes would fail on one zone or the other.
    EXPECT_FALSE(record.mFlyZones[0].mWeaponCollision);
    EXPECT_TRUE(record.mFlyZones[0].mWeaponExplosion);
    EXPECT_TRUE(record.mFlyZones[1].mWeaponCollision);
    EXPECT_FALSE(record.mFlyZones[1].mWeaponExplosion);
    EXPECT_EQ(record.mPart->mExplosionName, "part-boom");
    // The lists "1,2" and "3,4" pair up by place into the points 1, 3 and 2, 4, so the second
    // point's y is 4.
    ASSERT_EQ(record.mPart->explosionPoints().size(), 2u);
    EXPECT_FLOAT_EQ(record.mPart->explosionPoints()[1].y, 4.0f);
    EXPECT_EQ(record.mAfterTexture, "wreck");
    EXPECT_FLOAT_EQ(record.mAfterY, 6.0f);
    ASSERT_NE(record.mBonus, nullptr);
    EXPECT_EQ(record.mBonus->mName, "shield");
    EXPECT_FLOAT_EQ(record.mBonus->mValue, 0.0f);
    EXPECT_EQ(record.mAction, "went");
    // The action element gives only a name, and the listener stored with it is the installation
    // that was built.
    EXPECT_EQ(record.mActionListener, platform);
    ASSERT_EQ(record.mFires.size(), 1u);
    const Fire& fire = *record.mFires.front();
    ASSERT_NE(fire.mFlame.mAnimation, nullptr);  // no particle system: the animation
    float hotX = 0.0f;
    float hotY = 0.0f;
    // The flame uses the same "vent" as the named animation further down the file, but its hot
    // spot is 32, 48 and not the 2, 3 given there: the two do not share their settings.
    fire.mFlame.mAnimation->GetHotSpot(&hotX, &hotY);
    EXPECT_FLOAT_EQ(hotX, 32.0f);
    EXPECT_FLOAT_EQ(hotY, 48.0f);
    EXPECT_FLOAT_EQ(fire.mFlame.mDelay, 0.5f);
    // The flame gives a delay but no duration, which leaves 0. The smoke below is the reverse case
    // and gives 3.
    EXPECT_FLOAT_EQ(fire.mFlame.mDuration, 0.0f);
    EXPECT_NE(fire.mSmoke.mParticles, nullptr);
    EXPECT_FLOAT_EQ(fire.mSmoke.mDuration, 3.0f);

    // Both animations use "vent". The one with an id is found by that id, the one without by its
    // name, and so the lookup of "vent" yields the one placed at 7.
    ASSERT_EQ(platform->getAnimations().size(), 2u);
    const PlatformAnimation* vent = platform->findAnimation("vent");
    ASSERT_NE(vent, nullptr);
    EXPECT_FLOAT_EQ(vent->mX, 7.0f);
    EXPECT_FLOAT_EQ(vent->mEntity->mScale, 1.5f);
    // Start as false so that a true can only have come from GetFlip. The file spells one flag "1"
    // and the other "true", and both count.
    bool flipX = false;
    bool flipY = false;
    vent->mEntity->getAnimation()->GetFlip(&flipX, &flipY);
    EXPECT_TRUE(flipX);
    EXPECT_TRUE(flipY);
    // The animation runs as soon as the installation is built, with no update in between.
    EXPECT_TRUE(vent->mEntity->getAnimation()->IsPlaying());
    EXPECT_NE(platform->findAnimation("second"), nullptr);

    ASSERT_EQ(platform->getExplosionZones().size(), 1u);
    const ExplosionZoneRecord& zone = platform->getExplosionZones().front();
    EXPECT_EQ(zone.mAction, "boom");
    EXPECT_EQ(zone.mExplosionName, "part-boom");
    EXPECT_FLOAT_EQ(zone.mExplosionY, 2.0f);
    EXPECT_FLOAT_EQ(zone.mDelay, 3.0f);
    EXPECT_EQ(zone.mTexture, "crater");
    EXPECT_FLOAT_EQ(zone.mTextureY, 5.0f);
    // The list "a,b" is split at the comma into two actions, and the second is paired with the
    // installation as its listener.
    ASSERT_EQ(zone.mZoneActions.size(), 2u);
    EXPECT_EQ(zone.mZoneActions[1].first, "b");
    EXPECT_EQ(zone.mZoneActions[1].second, platform);
    EXPECT_EQ(zone.mFires.size(), 1u);
    // Reading a delay of 3 does not start it. After the build the zone is unarmed and its
    // countdown is still 0.
    EXPECT_FALSE(zone.mArmed);
    EXPECT_FLOAT_EQ(zone.mCountdown, 0.0f);
}

// A file with a mistake must stop the load with a message that leads to the mistake, rather than
// failing later in play.
TEST_F(PlatformCreatorTest, BadFilesEndTheProgramNamingWhatIsWrong)
{
    // The label only appears when a check fails; platform is the text put in the file, and message
    // is the piece that the fatal text must contain.
    struct Row
    {
        const char* what;
        const char* platform;
        const char* message;
    };
    // Some rows work as pairs. With no animation named, an unknown fire particle is itself
    // reported; with one, the animation is tried and its name is reported instead. "wreck" is
    // accepted for type "platform" in the test above, but "platform-ship" also asks for the same
    // name with a 1 added. A zone without an action is named by its place counted from 1, hence
    // "#2".
    const Row rows[] = {
        {"unknown type", R"(<platform type="castle"/>)",
         "Can not create installation \"castle\" of data\\config\\platforms\\bad.xml: no such installation type"},
        {"no platform element", R"(<nothing/>)",
         "Can not create installation \"\" of data\\config\\platforms\\bad.xml: no such installation type"},
        {"unknown gun type", R"(<platform type="platform"><touchable><poly weapon="single" type="gun-castle"><before texture="gun"/></poly></touchable></platform>)",
         "Can not create gun \"gun-castle\" of data\\config\\platforms\\bad.xml: no such gun type"},
        {"unknown weapon", R"(<platform type="platform"><touchable><poly weapon="laser-x"><before texture="gun"/></poly></touchable></platform>)",
         "Can not find weapon name laser-x (data\\config\\platforms\\bad.xml)"},
        {"unknown sprite", R"(<platform type="platform" sprite="castle"/>)",
         "castle (data\\config\\platforms\\bad.xml)"},
        {"unknown animation", R"(<platform type="platform"><animation><anim name="castle-anim"/></animation></platform>)",
         "castle-anim"},
        {"unknown wreck", R"(<platform type="platform"><touchable><poly id="hull"><before texture="castle-body"/></poly></touchable></platform>)",
         "castle-body (data\\config\\platforms\\bad.xml, part \"hull\")"},
        // Named by the file for a destroyed part or a zone going off, and
        // still refused when the file is read.
        {"unknown wreck picture", R"(<platform type="platform"><touchable><poly id="hull"><before texture="body"/><explosion name="part-boom"/><after texture="wrecn"/></poly></touchable></platform>)",
         "wrecn (data\\config\\platforms\\bad.xml, part \"hull\")"},
        {"wreck picture without its second look", R"(<platform type="platform-ship"><touchable><poly id="pod"><before texture="body"/><explosion name="part-boom"/><after texture="wreck"/></poly></touchable></platform>)",
         "wreck1 (data\\config\\platforms\\bad.xml, part \"pod\")"},
        {"unknown bonus", R"(<platform type="platform"><touchable><poly id="hull"><before texture="body"/><bonus name="shieldd"/></poly></touchable></platform>)",
         "shieldd (data\\config\\platforms\\bad.xml, part \"hull\")"},
        {"unknown part explosion", R"(<platform type="platform"><touchable><poly id="hull"><before texture="body"/><explosion name="part-bom"/></poly></touchable></platform>)",
         "Can not find explosion part-bom (data\\config\\platforms\\bad.xml, part \"hull\")"},
        {"unknown zone explosion", R"(<platform type="platform"><explosionable><zone action="blast"><explosion name="zone-bom"/><texture name="crater"/></zone></explosionable></platform>)",
         "Can not find explosion zone-bom (data\\config\\platforms\\bad.xml, zone \"blast\")"},
        // A zone's picture is what it leaves and its shards are cut from:
        // without one it is refused when the file is read, named by its
        // action or, without one, by its place.
        {"zone without picture", R"(<platform type="platform"><explosionable><zone action="blast"><explosion name="part-boom"/></zone></explosionable></platform>)",
         "Can't find sprite resource \"\" (data\\config\\platforms\\bad.xml, zone \"blast\")"},
        {"zone with an empty picture name", R"(<platform type="platform"><explosionable><zone action="blast"><explosion name="part-boom"/><texture name="" x="3"/></zone></explosionable></platform>)",
         "Can't find sprite resource \"\" (data\\config\\platforms\\bad.xml, zone \"blast\")"},
        {"unnamed second zone without picture", R"(<platform type="platform"><explosionable><zone><explosion name="part-boom"/><texture name="crater"/></zone><zone><explosion name="part-boom"/></zone></explosionable></platform>)",
         "Can't find sprite resource \"\" (data\\config\\platforms\\bad.xml, zone \"#2\")"},
        {"unknown zone picture", R"(<platform type="platform"><explosionable><zone action="blast"><explosion name="part-boom"/><texture name="cratr"/></zone></explosionable></platform>)",
         "cratr (data\\config\\platforms\\bad.xml, zone \"blast\")"},
        {"unknown fire particle without animation",
         R"(<platform type="platform"><touchable><poly><before texture="body"/><fire><fireplace><smoke particle="soot"/></fireplace></fire></poly></touchable></platform>)",
         "soot"},
        {"unknown fire animation",
         R"(<platform type="platform"><touchable><poly><before texture="body"/><fire><fireplace><flame particle="soot" anim="blaze"/></fireplace></fire></poly></touchable></platform>)",
         "blaze"},
        {"trigger without size", R"(<platform type="platform-action"><properties><property name="width" value="5"/></properties></platform>)",
         "property not found in platform height (data\\config\\platforms\\bad.xml)"},
        {"spray without angle", R"(<platform type="spray"><animation><anim name="vent" id="spray-fire"/></animation></platform>)",
         "property not found in platform angleFire (data\\config\\platforms\\bad.xml)"},
    };
    for (const Row& row : rows) {
        writePlatform("bad.xml", row.platform);
        // The build runs inside fatalMessage, which hands back the text the program would have
        // ended with. The text goes on into the check below and into its failure output.
        const std::string message = fatalMessage([&] { build("bad.xml"); });
        // Looks for a piece of the message, not the whole, so a row may give just the name that
        // can't be found, such as "castle-anim".
        EXPECT_NE(message.find(row.message), std::string::npos) << row.what << ": " << message;
    }
    // This text closes the root while the platform element is still open, so it is not well-formed
    // XML. It is written directly to the folder, with a root element of its own.
    folder().writeText("data\\config\\platforms\\broken.xml", "<root><platform type=\"platform\"></root>");
    // Only some fatal message is required for a broken or absent file; its wording is left open.
    EXPECT_FALSE(fatalMessage([&] { build("broken.xml"); }).empty());
    EXPECT_FALSE(fatalMessage([&] { build("missing.xml"); }).empty());
}

}  // namespace
