/*
 * Checks that hgeCreate hands out one shared engine that lives as long as references to it are
 * held, and that a later create makes a new one with default settings. Each step depends on the
 * reference count left by the steps before it.
 */
#include "core_support.h"

#include <cstring>

namespace {

TEST(CoreLifetime, OneEngineCountedByReferences) {
    hgetest::selectBackend(hgetest::Backend::Headless);
    // Engines are counted from here, as other tests in the process may have made some.
    int made = hgetest::enginesCreated();
    EXPECT_EQ(hgeCreate(0x170), nullptr);

    HGE* first = hgeCreate(HGE_VERSION);
    HGE* second = hgeCreate(HGE_VERSION);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(hgetest::enginesCreated(), made + 1);
    EXPECT_EQ(hgetest::currentBackend(), hgetest::Backend::Headless);

    first->System_SetState(HGE_TITLE, "Zarvo");
    second->Release();
    EXPECT_STREQ(first->System_GetState(HGE_TITLE), "Zarvo") << "one reference is still held";
    first->Release();
    // Released once too often: ignored.
    first->Release();
    EXPECT_STREQ(first->System_GetState(HGE_TITLE), nullptr) << "no engine answers any more";

    HGE* fresh = hgeCreate(HGE_VERSION);
    EXPECT_EQ(hgetest::enginesCreated(), made + 2);
    EXPECT_STREQ(fresh->System_GetState(HGE_TITLE), "HGE") << "the new engine starts from defaults";
    fresh->Release();
}

}  // namespace
