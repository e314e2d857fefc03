#pragma once
// A fixture whose test builds the window itself, once it has chosen the subtitles (they are
// looked up as the window is built), and which puts the subtitles and the window back after it.
#include <gtest/gtest.h>

#include "platform/Subtitles.h"
#include "support/GameFixture.h"

class SubtitledFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUnit1Globals();
        StartTestApplication();
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        Subtitles::Off();
        EndTestApplication();
        ResetUnit1Globals();
    }
};
