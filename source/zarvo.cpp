// Entry point. For now a plain frame loop on the engine layer; the game's
// states arrive on top of it.
#include "log.h"

#include <hge.h>

#include <string>

namespace {

HGE* gHge = nullptr;

bool frameFunc()
{
    gHge->Gfx_BeginScene(0);
    gHge->Gfx_Clear(0);
    gHge->Gfx_EndScene();
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }

    gHge = hgeCreate(HGE_VERSION);
    zlog::writeRaw("**********************************************");
    zlog::writeRaw("************** ZARVO 0.9.36 ******************");
    zlog::writeRaw("**********************************************\n");

    gHge->System_SetState(HGE_FRAMEFUNC, frameFunc);
    gHge->System_SetState(HGE_TITLE, "Zarvo");
    gHge->System_SetState(HGE_USESOUND, true);
    gHge->System_SetState(HGE_SHOWSPLASH, false);
    gHge->System_SetState(HGE_SCREENWIDTH, 1024);
    gHge->System_SetState(HGE_SCREENHEIGHT, 768);
    gHge->System_SetState(HGE_FPS, 250);
    gHge->System_SetState(HGE_SCREENBPP, 32);
    gHge->System_SetState(HGE_HIDEMOUSE, true);
    gHge->System_SetState(HGE_WINDOWED, true);

    if (gHge->System_Initiate()) {
        gHge->Random_Seed(0);
        gHge->System_Start();
    } else {
        LOG_INFO(gHge->System_GetErrorMessage());
    }

    gHge->System_Shutdown();
    gHge->Release();
    LOG_INFO("Everything is OK ;)");
    return 0;
}
