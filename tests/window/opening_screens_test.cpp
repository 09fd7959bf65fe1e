// The program's opening in a real window: what a player sees during the
// publisher's logo, the product's logo and the first comics page, read back
// from screenshots of the demo game folder.
#include "program_screen.h"

#include <filesystem>
#include <string>

using namespace windowtest;

namespace {

// Frames of 10 ms: each logo is fully shown 0.5 s after it starts, a key
// then moves on and the next screen needs 0.5 s of fade-out and 0.5 s of
// fade-in; Escape on the comics leads to the main menu after 0.4 s.
const char* const kScript =
    "0 move 1010 10\n"
    "56 snapshot pellor.png\n"
    "60 key space\n"
    "168 snapshot logo.png\n"
    "172 key enter\n"
    "280 snapshot comics.png\n"
    "284 key escape\n"
    "600 snapshot late.png\n";

class OpeningWindowTest : public ProgramScreenTest
{
protected:
    OpeningWindowTest() : ProgramScreenTest("opening") {}
};

}  // namespace

TEST_F(OpeningWindowTest, LogosAndComicsShowTheirPictures)
{
    ASSERT_NO_FATAL_FAILURE(play(kScript, 800));
    EXPECT_TRUE(std::filesystem::exists(mFolder / "late.png")) << "Escape on the comics leads to the main menu";

    // The publisher's emblem centred on black: its amber core in the middle.
    Picture pellor = shot("pellor.png");
    ASSERT_EQ(pellor.width, 1024);
    ASSERT_EQ(pellor.height, 768);
    EXPECT_TRUE(colourNear(pellor, 512, 384, {255, 179, 71}, 8));
    EXPECT_TRUE(colourNear(pellor, 40, 700, {0, 0, 0}, 8));

    // The product's logo: the emblem's pale core on the left and the name's
    // first letter in orange.
    Picture logo = shot("logo.png");
    EXPECT_TRUE(colourNear(logo, 242, 384, {255, 243, 176}, 8));
    EXPECT_TRUE(colourNear(logo, 437, 324, {255, 159, 26}, 8));
    EXPECT_TRUE(colourNear(logo, 40, 700, {0, 0, 0}, 8));

    // The first comics page: the green land of the home planet and the white
    // frame of the page.
    Picture comics = shot("comics.png");
    EXPECT_TRUE(colourNear(comics, 200, 560, {39, 174, 96}, 8));
    EXPECT_TRUE(colourNear(comics, 20, 384, {245, 246, 250}, 8));
}
