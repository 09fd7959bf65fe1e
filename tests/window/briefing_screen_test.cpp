// The briefing in a real window, as a player reaches it after the opening
// and the main menu:
// the ship tab with an item's tooltip open and an item flying back from a
// slot that refused it, then the shop with a record staged for sale and the
// balance shown. Read back from screenshots of the demo game folder.
#include "program_screen.h"

#include <filesystem>
#include <string>

using namespace windowtest;

namespace {

// Frames of 10 ms. The opening is skipped with keys and the main menu's "new
// game" opens the briefing; the tab buttons sit at the top; a new pilot's
// goods lie in the first hold slot (757, 267 on the ship tab, 757, 183 in
// the shop's view) and the armour on its slot (158, 162); the drone slot
// (563, 163) is empty and refuses it.
const char* const kScript =
    "0 move 1010 10\n"
    "60 key space\n"
    "172 key enter\n"
    "284 key escape\n"
    "440 move 830 297\n"
    "441 press l\n"
    "442 release l\n"
    "640 move 415 32\n"
    "641 press l\n"
    "642 release l\n"
    "800 move 757 267\n"
    "896 snapshot ship-tooltip.png\n"
    "900 move 158 162\n"
    "940 press l\n"
    "941 move 162 162\n"
    "942 move 300 160\n"
    "943 move 563 163\n"
    "944 release l\n"
    "946 snapshot ship-flight.png\n"
    "1000 move 255 32\n"
    "1001 press l\n"
    "1002 release l\n"
    "1160 move 757 183\n"
    "1192 press l\n"
    "1193 move 757 190\n"
    "1194 move 650 400\n"
    "1195 move 517 600\n"
    "1196 release l\n"
    "1280 snapshot shop-staged.png\n";

class BriefingWindowTest : public ProgramScreenTest
{
protected:
    BriefingWindowTest() : ProgramScreenTest("briefing") {}
};

}  // namespace

TEST_F(BriefingWindowTest, TheShipTabShowsATooltipAndAFlightAndTheShopAStagedSale)
{
    ASSERT_NO_FATAL_FAILURE(play(kScript, 1300));

    // The goods' own tooltip opened beside them, left of the hold (top edge
    // at y 206): its light outline, its name in white, its description in
    // pale blue and its price in yellow.
    Picture tooltip = shot("ship-tooltip.png");
    ASSERT_EQ(tooltip.width, 1024);
    EXPECT_GT(near(tooltip, 380, 190, 680, 320, {125, 211, 255}, 12), 200);
    EXPECT_GT(near(tooltip, 380, 190, 680, 320, {255, 255, 255}, 12), 60) << "its name";
    EXPECT_GT(near(tooltip, 380, 190, 680, 320, {178, 216, 255}, 12), 80) << "its description";
    EXPECT_GT(near(tooltip, 380, 190, 680, 320, {255, 211, 42}, 12), 25) << "its price";

    // The armour on its way back from the drone slot: its grey disc between
    // the two slots, above where the tooltip stood (the name's anti-aliased
    // edges come close to the disc's grey).
    Picture flight = shot("ship-flight.png");
    EXPECT_GT(near(flight, 400, 100, 640, 205, {131, 149, 167}, 12), 300);
    EXPECT_EQ(near(tooltip, 400, 100, 640, 205, {131, 149, 167}, 12), 0) << "nothing there before";
    EXPECT_EQ(near(flight, 380, 190, 680, 320, {255, 211, 42}, 12), 0) << "the tooltip closed";

    // The goods staged in the first sell slot and the balance above it.
    Picture shop = shot("shop-staged.png");
    EXPECT_GT(near(shop, 384, 552, 510, 618, {160, 82, 45}, 12), 50);
    EXPECT_EQ(near(shop, 694, 150, 820, 216, {160, 82, 45}, 12), 0) << "no longer in the hold view";
    EXPECT_GT(near(shop, 370, 360, 503, 390, {2, 255, 252}, 40), 30) << "\"+250\"";
}
