#pragma once
// A fresh window with every seam installed: scripted boxes, scripted random numbers and a
// temporary asset folder holding one solid-colour picture per file (AssetFolder::populate).
// The window is built but FormCreate has not run; tests call the handlers themselves.
#include <gtest/gtest.h>

#include <memory>

#include "AssetFolder.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"
#include "platform/Forms.h"
#include "support/TestApplication.h"
#include "ui/Unit1.h"

// Reaches the window's private steps.
struct TForm1Access {
    static void StepLeftTrack(TForm1& f) { f.StepLeftTrack(); }
    static void StepRightTrack(TForm1& f) { f.StepRightTrack(); }
    static void LoadPlayData(TForm1& f) { f.LoadPlayData(); }
    static void SavePlayData(TForm1& f) { f.SavePlayData(); }
};

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUnit1Globals();
        assets.populate();
        StartTestApplication();
        Form1 = new TForm1();
        form = Form1;
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        EndTestApplication();
        ResetUnit1Globals();
    }

    // Runs a handler the way the platform delivers events: inside the error guard.
    template <class F>
    void deliver(F&& handler) {
        Application->Guard(handler);
    }

    AssetFolder assets;
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    TForm1* form = nullptr;
};
