// The application's guard: an escaping exception becomes one error box and the program goes on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ShellFixture.h"
#include "support/ScriptedDialogs.h"
#include "platform/Controls.h"
#include "platform/SysUtils.h"

namespace {
// Checks that exceptions leaving application code end as one error box and that control then
// returns to the caller. Failures are raised in a guarded call, in a form's OnCreate or handed
// over directly, and the boxes are read from the list that ScriptedDialogs keeps. No event loop or
// queued answer is needed, so expectations simply follow the call. Further tests cover the content
// of ordinary boxes and the executable's name.
class Guard : public ShellFixture {
protected:
    ScriptedDialogs dialogs;
};

// One exception to throw and the exact text its box must show; name only labels failures.
struct ThrowCase {
    const char* name;
    std::function<void()> fail;
    std::string message;
};

TEST_F(Guard, EveryKindOfEscapingExceptionShowsOneErrorBoxAndExecutionGoesOn) {
    const std::vector<ThrowCase> cases = {
        {"Exception", [] { throw Exception("cannot write dat/my.dat: permission denied"); },
         "cannot write dat/my.dat: permission denied"},
        {"EInOutError", [] { throw EInOutError(2, "cannot read dat/name.dat: no such file"); },
         "cannot read dat/name.dat: no such file"},
        {"std::exception", [] { throw std::runtime_error("out of range"); }, "out of range"},
    };
    for (const ThrowCase& c : cases) {
        // The list grows with each box, so it is emptied to let the count of one hold for this
        // case alone.
        dialogs.boxes.clear();
        bool after = false;
        bool rest = false;
        Application->Guard([&] {
            c.fail();
            // Must not be reached: the exception abandons the rest of the guarded function, while
            // the code after Guard() still runs.
            rest = true;
        });
        after = true;
        EXPECT_FALSE(rest) << c.name;
        EXPECT_TRUE(after) << c.name;
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.boxes[0].Kind, BoxKind::Error);
        EXPECT_EQ(dialogs.boxes[0].Caption, "ぽろねか");
        EXPECT_EQ(dialogs.boxes[0].Text, c.message);
        EXPECT_EQ(dialogs.boxes[0].Buttons, std::vector<std::string>{"OK"});
    }
}

TEST_F(Guard, AnythingElseThrownStillEndsInAnErrorBox) {
    Application->Guard([] { throw 42; });
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].Kind, BoxKind::Error);
    // An int carries no message, so only the presence of some text can be required.
    EXPECT_FALSE(dialogs.boxes[0].Text.empty());
}

TEST_F(Guard, AHandlerThatSucceedsShowsNothing) {
    int runs = 0;
    Application->Guard([&] { ++runs; });
    // Exactly one run: the guard does not repeat the function.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Guard, CreateFormRunsOnCreateInsideTheGuardBeforeTheFormIsShown) {
    struct Created : TForm {
        Created() {
            OnCreate = [this](TObject* sender) {
                senderWasSelf = sender == this;
                // Read before the throw, so the test sees the state at the moment OnCreate runs.
                visibleAtCreate = Visible();
                throw EInOutError(2, "cannot read dat/my.dat");
            };
        }
        bool senderWasSelf = false;
        // Starts true, the opposite of what is expected, so the check fails if OnCreate never ran.
        bool visibleAtCreate = true;
    };
    Created* form = nullptr;
    // The pointer's type selects the form class. The pointer is set and the form becomes the main
    // one even though its OnCreate throws.
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_TRUE(form->senderWasSelf);
    EXPECT_FALSE(form->visibleAtCreate);
    EXPECT_FALSE(form->Visible());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].Text, "cannot read dat/my.dat");
    // A second form is not the main one.
    TForm* second = nullptr;
    Application->CreateForm(second);
    EXPECT_EQ(Application->MainForm(), form);
}

TEST_F(Guard, HandleExceptionShowsTheMessage) {
    Application->HandleException(EInOutError(5, "access denied"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].Text, "access denied");
}

TEST_F(Guard, ShowMessageAndConfirmationReachThePresenterAsTheyLook) {
    // There is one scripted answer for two boxes; the confirmation must be the one that returns
    // it.
    dialogs.answers = {mrYes};
    ShowMessage("不思議不思議");
    EXPECT_EQ(MessageDlg("アゲハ「どうして？」", mtConfirmation, mbYes | mbNo, 0), mrYes);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].Kind, BoxKind::Message);
    EXPECT_EQ(dialogs.boxes[0].Caption, "ぽろねか");
    EXPECT_EQ(dialogs.boxes[0].Buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(dialogs.boxes[1].Kind, BoxKind::Confirmation);
    EXPECT_EQ(dialogs.boxes[1].Caption, "確認");
    EXPECT_EQ(dialogs.boxes[1].Text, "アゲハ「どうして？」");
    EXPECT_EQ(dialogs.boxes[1].Buttons, (std::vector<std::string>{"はい(&Y)", "いいえ(&N)"}));
}

TEST_F(Guard, ExeNameIsTheRealExecutableUnlessOverridden) {
    // Read before overriding, to serve as the reference for the final check that the real path
    // comes back.
    const std::string real = Application->ExeName();
    EXPECT_EQ(real.front(), '/');
    EXPECT_NE(real.find("test_platform_shell"), std::string::npos) << real;
    SetExeNameOverride("/tmp/elsewhere/poroneka");
    EXPECT_EQ(Application->ExeName(), "/tmp/elsewhere/poroneka");
    SetExeNameOverride("");
    EXPECT_EQ(Application->ExeName(), real);
}
}  // namespace
