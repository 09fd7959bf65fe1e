// Shared set-up of the font tests: a headless engine whose draw calls are read
// back, the fixture font, and scratch folders for fonts written by a test.
#pragma once

#include "headless_scene.h"

#include <gtest/gtest.h>
#include <hge.h>
#include <hgetest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// tests/fixtures/font/test.fnt over the white 64 x 32 glyphs.png:
//   'A' 10 x 16, pre 1, post 2 (advance 13)    'B' 8 x 16 (advance 8)
//   '?' 6 x 12, post 1 (advance 7)             ' ' 4 x 16
//   0xC6 (Cyrillic Zhe) 12 x 16 at (28, 0), pre 1, post 1 (advance 14)
//   0xFF (Cyrillic ya) 9 x 14 at (40, 0), post 1 (advance 10)
//   'D' 7 x 16 at (50, 0), on a line with blanks around its commas
// and two lines that must not count: code 0x141 (above 255) over 30 x 16,
// and 'C' with only five numbers. The tallest glyph is 16.
class FontTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(headless::openScene(mHge)); }

    void TearDown() override
    {
        if (mHge) {
            mHge->Gfx_EndScene();
            mHge->Release();
        }
        std::error_code error;
        if (!mScratch.empty()) std::filesystem::remove_all(mScratch, error);
    }

    static std::string fixture(const std::string& name) { return std::string(ZARVO_TEST_DATA) + "font/" + name; }

    // A fresh folder for this test, removed afterwards.
    const std::filesystem::path& scratch()
    {
        if (mScratch.empty()) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            mScratch = std::filesystem::temp_directory_path() /
                       ("zarvo-font-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
            std::filesystem::remove_all(mScratch);
            std::filesystem::create_directories(mScratch);
        }
        return mScratch;
    }

    // Writes a font description (and a copy of the fixture page) into the
    // scratch folder; returns the description's path.
    std::string writeFont(const std::string& name, const std::string& text)
    {
        std::filesystem::copy_file(fixture("glyphs.png"), scratch() / "glyphs.png",
                                   std::filesystem::copy_options::overwrite_existing);
        const auto path = scratch() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    void newScene() { headless::newScene(mHge); }

    static const std::vector<hgetest::DrawCall>& calls() { return hgetest::drawCalls(); }

    // The left edges of the glyphs drawn in this scene.
    static std::vector<float> glyphLefts()
    {
        std::vector<float> lefts;
        for (const auto& call : calls()) lefts.push_back(call.v[0].x);
        return lefts;
    }

    HGE* mHge = nullptr;
    std::filesystem::path mScratch;
};
