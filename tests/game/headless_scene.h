// The headless engine of the drawing tests: opened without sound and with a
// scene begun, so that hgetest::drawCalls() holds what the test draws.
#pragma once

#include <gtest/gtest.h>
#include <hge.h>
#include <hgetest.h>

namespace headless {

// Creates and opens the engine and begins a scene. A failure is a fatal
// test failure: call it inside ASSERT_NO_FATAL_FAILURE.
inline void openScene(HGE*& hge)
{
    hgetest::selectBackend(hgetest::Backend::Headless);
    hge = hgeCreate(HGE_VERSION);
    ASSERT_NE(hge, nullptr);
    hge->System_SetState(HGE_USESOUND, false);
    ASSERT_TRUE(hge->System_Initiate()) << hge->System_GetErrorMessage();
    ASSERT_TRUE(hge->Gfx_BeginScene());
}

// Starts a new scene, so that drawCalls() holds only what follows.
inline void newScene(HGE* hge)
{
    hge->Gfx_EndScene();
    hge->Gfx_BeginScene();
}

}  // namespace headless
