#pragma once
// A fresh application object for each test, and help for answering real boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "platform/Forms.h"
#include "support/TestApplication.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StartTestApplication();
    }
    void TearDown() override {
        EndTestApplication();
        SetExeNameOverride("");
    }
};

// The box now open, if any.
inline QDialog* openBox() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// Polls the event loop until a box is open and ready(box) holds, then runs act(box).
// Gives up after about two seconds and closes the box, so a failing test cannot hang.
inline void whenBox(std::function<bool(QDialog*)> ready, std::function<void(QDialog*)> act, int triesLeft = 400) {
    QTimer::singleShot(5, [ready, act, triesLeft] {
        QDialog* box = openBox();
        if (box && ready(box)) {
            act(box);
        } else if (triesLeft > 0) {
            whenBox(ready, act, triesLeft - 1);
        } else {
            ADD_FAILURE() << "the box never became ready";
            if (box) box->done(0);
        }
    });
}
inline void whenBoxOpens(std::function<void(QDialog*)> act) {
    whenBox([](QDialog*) { return true; }, act);
}
