// The class library's events on the headless backend: what the game code sees of create,
// click, close, tick, boxes, Tab order and focus, whatever shows the window.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "HeadlessBackend.h"
#include "platform/Controls.h"
#include "platform/Descriptions.h"
#include "platform/Forms.h"
#include "platform/Presents.h"
#include "platform/ScratchBackend.h"
#include "platform/Subtitles.h"
#include "support/ScriptedDialogs.h"

namespace {

// Each test starts with a reset backend and a new global Application, and ends with Application
// null. A test may delete or replace Application itself, as long as it leaves the pointer either
// valid or null.
class Library : public ::testing::Test {
protected:
    void SetUp() override {
        backend().Reset();
        // Deleting null does nothing, so this also works after TearDown has cleared the pointer.
        delete Application;
        Application = new TApplication();
        Application->SetTitle("title");
    }
    void TearDown() override {
        delete Application;
        Application = nullptr;
        // Subtitles::Use takes no form or application, so its table outlives both; without this,
        // one test's subtitles would reach the captions of the next.
        Subtitles::Off();
    }
    static HeadlessBackend& backend() { return HeadlessBackend::Get(); }
};

// A form that logs its create and close events in seen, in the order they happen, and replies to a
// close with whatever answer holds at that moment.
struct Window : TForm {
    std::vector<std::string> seen;
    TCloseAction answer = caFree;
    Window() {
        OnCreate = [this](TObject*) { seen.push_back("create"); };
        // The action comes in by reference, and assigning it is how the handler decides what the
        // close does. A test can therefore change answer right up to the call of Close.
        OnClose = [this](TObject*, TCloseAction& action) {
            seen.push_back("close");
            action = answer;
        };
    }
    // A negative tabOrder leaves the button's order unset. The form passed to the constructor owns
    // the button, so tests don't delete it, though they may do so early.
    TBitBtn* button(int tabOrder) {
        auto* b = new TBitBtn(this);
        if (tabOrder >= 0) b->SetTabOrder(tabOrder);
        return b;
    }
};

TEST_F(Library, CreateFormRunsOnCreateOnceAndTheFirstFormIsTheMainForm) {
    Window* first = nullptr;
    Window* second = nullptr;
    Application->CreateForm(first);
    Application->CreateForm(second);
    EXPECT_EQ(first->seen, std::vector<std::string>{"create"});
    EXPECT_EQ(second->seen, std::vector<std::string>{"create"});
    EXPECT_EQ(Application->MainForm(), first);
}

TEST_F(Library, AnExceptionFromAnyHandlerIsShownInTheErrorBoxAndThePlayGoesOn) {
    // Declared before the form is made, because OnCreate already throws inside CreateForm and its
    // error box has to be recorded too.
    ScriptedDialogs boxes;
    struct Failing : TForm {
        Failing() {
            OnCreate = [](TObject*) { throw std::runtime_error("create failed"); };
        }
    };
    Failing* form = nullptr;
    Application->CreateForm(form);
    auto* button = new TBitBtn(form);
    button->OnClick = [](TObject*) { throw std::runtime_error("click failed"); };
    button->Click();
    auto* timer = new TTimer(form);
    timer->SetOnTimer([](TObject*) { throw std::runtime_error("tick failed"); });
    timer->Tick();
    // The count is asserted first, since boxes[0] below would be out of range if nothing had been
    // recorded.
    ASSERT_EQ(boxes.count(BoxKind::Error), 3);
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"create failed", "click failed", "tick failed"}));
    EXPECT_EQ(boxes.boxes[0].Caption, "title");
}

TEST_F(Library, AClickRunsOnClickWithTheButtonAsSender) {
    Window* form = nullptr;
    Application->CreateForm(form);
    TBitBtn* button = form->button(0);
    TObject* sender = nullptr;
    button->OnClick = [&](TObject* s) { sender = s; };
    button->Click();
    EXPECT_EQ(sender, button);
}

TEST_F(Library, WhatACloseDoesFollowsTheActionOnClose) {
    // hiddenAs is what the backend was told to hide the window as, with caNone meaning it was not
    // hidden. A main form answering caFree ends the application and is not itself hidden, so it
    // still counts as visible here.
    struct Case {
        TCloseAction answer;
        bool mainForm;
        bool terminated;
        TCloseAction hiddenAs;
    } const cases[] = {
        {caFree, true, true, caNone},   {caNone, true, false, caNone},     {caHide, false, false, caHide},
        {caNone, false, false, caNone}, {caMinimize, false, false, caMinimize},
    };
    for (const Case& c : cases) {
        // Gives each row its own number in a failure message: the answer in the tens and above,
        // the main form flag in the last digit.
        SCOPED_TRACE(int(c.answer) * 10 + c.mainForm);
        // A terminated application would spoil the rows after it, and the main form is the first
        // one created, so each row needs a new Application and two new forms.
        delete Application;
        Application = new TApplication();
        Window* main = nullptr;
        Window* other = nullptr;
        Application->CreateForm(main);
        Application->CreateForm(other);
        Window* closing = c.mainForm ? main : other;
        // Shown first, so that Visible can tell a close that hid the form from one that left it
        // alone.
        closing->Show();
        closing->answer = c.answer;
        closing->Close();
        EXPECT_EQ(closing->seen.back(), "close");
        EXPECT_EQ(Application->Terminated(), c.terminated);
        EXPECT_EQ(closing->Impl()->hiddenAs, c.hiddenAs);
        EXPECT_EQ(closing->Visible(), c.hiddenAs == caNone);
    }
}

TEST_F(Library, ACloseRequestWhileABoxIsOpenIsDroppedAndHonouredAfterIt) {
    ScriptedDialogs boxes;
    Window* form = nullptr;
    Application->CreateForm(form);
    // whileOpen runs while ShowMessage has its box open, so this request arrives in the middle of
    // the box.
    boxes.whileOpen = [&](const BoxRequest&) { form->CloseRequested(); };
    ShowMessage("a box");
    EXPECT_EQ(form->seen, std::vector<std::string>{"create"});
    EXPECT_FALSE(Application->Terminated());
    // Without the hook the same call is made with no box open, and now it reaches OnClose and ends
    // the application.
    boxes.whileOpen = nullptr;
    form->CloseRequested();
    EXPECT_EQ(form->seen.back(), "close");
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Library, ACloseRequestAsTheSessionEndsEndsTheProgramAtOnceWithoutTheCloseHandler) {
    ScriptedDialogs boxes;
    Window* form = nullptr;
    Application->CreateForm(form);
    bool goes = false;
    // Also from inside a box, whose loop still turns while the session ends.
    boxes.whileOpen = [&](const BoxRequest&) {
        // The flag is global, so it is put back before the callback returns; the last request of
        // the test then runs with no session ending.
        SetSessionEnding(true);
        goes = form->CloseRequested();
        SetSessionEnding(false);
    };
    ShowMessage("a box");
    // A true result means the program goes. The log still holds only "create", which shows that
    // OnClose was passed over.
    EXPECT_TRUE(goes);
    EXPECT_EQ(form->seen, std::vector<std::string>{"create"});
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(form->CloseRequested());
}

TEST_F(Library, TheFrameShowsWhatItsBorderStyleAndIconsAllow) {
    struct Case {
        TFormBorderStyle style;
        TBorderIcons icons;
        bool frame, closeBox, minimize, maximize;
    };
    // The icons are bit flags, so a row can combine them or leave out the system menu alone.
    const unsigned all = biSystemMenu | biMinimize | biMaximize;
    const Case cases[] = {
        {bsNone, all, false, false, false, false},
        {bsDialog, all, true, true, false, false},
        {bsDialog, biMinimize, true, false, false, false},
        {bsSingle, biSystemMenu | biMinimize, true, true, true, false},
        {bsSizeable, all, true, true, true, true},
        {bsSizeable, biMinimize | biMaximize, true, false, false, false},  // no system menu: no buttons
    };
    Window* form = nullptr;
    Application->CreateForm(form);
    // One form serves every row. Both the style and the icons are set each time, so nothing
    // carries over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", icons " << c.icons);
        form->SetBorderStyle(c.style);
        form->SetBorderIcons(c.icons);
        const TForm::FrameLook look = form->Look();
        EXPECT_EQ(look.frame, c.frame);
        EXPECT_EQ(look.closeBox, c.closeBox);
        EXPECT_EQ(look.minimize, c.minimize);
        EXPECT_EQ(look.maximize, c.maximize);
    }
}

TEST_F(Library, OnlyAFormThatStandsWhereItWasDesignedMovesToItsDesignedPlace) {
    Window* form = nullptr;
    Application->CreateForm(form);
    form->SetPosition(poScreenCenter);
    // With poScreenCenter the place is stored but no move is sent to the window.
    form->SetDesignBounds(223, 116);
    EXPECT_TRUE(form->Impl()->designMoves.empty());
    EXPECT_EQ(form->DesignLeft(), 223);  // kept for a later showing where it was designed
    form->SetPosition(poDesigned);
    form->SetDesignBounds(40, 30);
    // Only the second place arrives: switching to poDesigned does not by itself send the stored
    // 223, 116.
    EXPECT_EQ(form->Impl()->designMoves, (std::vector<std::pair<int, int>>{{40, 30}}));
}

TEST_F(Library, RunShowsTheMainFormWithItsFirstTabStopFocusedAndReturnsOnceTerminated) {
    Window* form = nullptr;
    Application->CreateForm(form);
    // Made in the order 2, 0, 1 and unset, so creation order cannot pass for Tab order. The button
    // without an order comes last.
    TBitBtn* third = form->button(2);
    TBitBtn* first = form->button(0);
    TBitBtn* second = form->button(1);
    TBitBtn* unordered = form->button(-1);
    bool visibleInLoop = false;
    // Posted work runs inside the loop of Run, in the order posted: first the look at the form,
    // then the click that closes it. The third entry must stay unrun, because the loop stops once
    // the application is terminated.
    backend().posted.push_back([&] { visibleInLoop = form->Visible(); });
    backend().posted.push_back([&] { first->Click(); });
    // Setting the handler after posting the click is fine, since nothing posted runs before Run is
    // called.
    first->OnClick = [&](TObject*) { form->Close(); };
    backend().posted.push_back([] { ADD_FAILURE() << "ran after the end"; });
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_TRUE(visibleInLoop);
    // Closing with caFree does not hide the main form by itself, as the close test shows; it is
    // hidden by the time Run returns.
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(backend().shownTitle, "title");
    EXPECT_TRUE(first->Focused());
    EXPECT_EQ(form->Impl()->tabOrder, (std::vector<TBitBtn*>{first, second, third, unordered}));
}

// A backend whose loop the program waits in (the scratch's returns at once) drives it the
// same way: the loop runs, unless the application already ended, and the end follows once.
TEST_F(Library, ALoopTheProgramWaitsInDrivesItselfAndTheEndFollowsOnce) {
    ScratchBackend scratch;
    // The second round terminates the application before the loop starts, and the callback for the
    // end must still come.
    for (const bool terminated : {false, true}) {
        delete Application;
        Application = new TApplication();
        if (terminated) Application->Terminate();
        int ended = 0;
        Application->RunDriven([&] { ++ended; });
        // Compared with exactly 1, so both a lost end and a repeated one fail.
        EXPECT_EQ(ended, 1) << terminated;
    }
}

TEST_F(Library, ShowKeepsAFocusTheFormHasAndTabOrderChangesReachTheWindow) {
    Window* form = nullptr;
    Application->CreateForm(form);
    TBitBtn* a = form->button(0);
    TBitBtn* b = form->button(1);
    // Focus goes to the second tab stop before the form is shown; Show must not move it to the
    // first one, as it would on a form with no focus.
    b->SetFocus();
    form->Show();
    EXPECT_TRUE(b->Focused());
    EXPECT_FALSE(a->Focused());
    // Moving a from 0 to 5 puts it behind b, which stays at 1, and the backend's list has to
    // follow.
    a->SetTabOrder(5);
    EXPECT_EQ(form->Impl()->tabOrder, (std::vector<TBitBtn*>{b, a}));
    // A button deleted ahead of its form takes itself off the form's member list, leaving no
    // dangling pointer there.
    delete b;
    EXPECT_EQ(form->Members().buttons(), std::vector<TBitBtn*>{a});
}

TEST_F(Library, CaptionsGetTheirSubtitlesFromTheOneLookupAndKeepTheirOwnText) {
    Subtitles::Use({{"窓", "window"}, {"求める", "seek"}});
    Window* form = nullptr;
    Application->CreateForm(form);
    form->SetCaption("窓");
    TBitBtn* button = form->button(0);
    button->SetCaption("求める");
    TBitBtn* other = form->button(1);
    // This text has no entry in the table, so its subtitle stays empty.
    other->SetCaption("与える");
    EXPECT_EQ(form->Caption(), "窓");
    EXPECT_EQ(form->Impl()->subtitle, "window");
    EXPECT_EQ(button->Caption(), "求める");
    EXPECT_EQ(button->Impl()->subtitle, "seek");
    EXPECT_EQ(other->Impl()->subtitle, "");
}

TEST_F(Library, AssistiveToolsAreToldWhichHalfPictureAButtonStandsUnderAndWhatThePictureShows) {
    // The ampersand marks an access key and must not be spoken, so the descriptions below say
    // "Seek".
    Subtitles::Use({{"求める", "&Seek"}});
    Window* form = nullptr;
    Application->CreateForm(form);
    // A width of 300 puts the middle at 150, and a button's side follows from its centre. 4 +
    // 145/2 = 76.5 is left and 152 + 72.5 = 224.5 is right; 74 + 76 = 150 still counts as left,
    // while 75 + 75.5 = 150.5 is right. A right edge of 200 + 101 = 301 is already outside, so no
    // picture is named.
    form->SetClientSize(300, 270);
    struct Case {
        int left, top, width, height;
        std::string description;
    } cases[] = {
        {4, 204, 145, 33, "Seek. Under Ōzora's picture, on the left"},
        {152, 204, 145, 33, "Seek. Under Ageha's picture, on the right"},
        {74, 0, 152, 33, "Seek. Under Ōzora's picture, on the left"},  // centred exactly
        {75, 0, 151, 33, "Seek. Under Ageha's picture, on the right"},  // its centre right of the middle
        {320, 160, 33, 29, "Seek"},   // hidden beyond the client area's edge
        {200, 250, 101, 20, "Seek"},  // reaching beyond it
        {-1, 0, 10, 10, "Seek"},
        {10, 10, 0, 10, "Seek"},  // no size
    };
    // What the backend is told follows the caption and where the button lies, whichever
    // comes last.
    for (const Case& c : cases) {
        TBitBtn* button = form->button(-1);
        button->SetBounds(c.left, c.top, c.width, c.height);
        button->SetCaption("求める");
        EXPECT_EQ(ButtonDescription(*button), c.description) << c.left << "," << c.top;
        EXPECT_EQ(button->Impl()->spoken, c.description) << c.left << "," << c.top;
        // The same row with caption and bounds set the other way round: each setter has to refresh
        // the spoken text, or one of the two orders would leave it stale.
        TBitBtn* moved = form->button(-1);
        moved->SetCaption("求める");
        moved->SetBounds(c.left, c.top, c.width, c.height);
        EXPECT_EQ(moved->Impl()->spoken, c.description) << c.left << "," << c.top;
    }
    // With no caption the description is the place alone, without a leading full stop or space.
    TBitBtn* blank = form->button(-1);
    blank->SetBounds(4, 204, 145, 33);
    EXPECT_EQ(ButtonDescription(*blank), "Under Ōzora's picture, on the left");
    EXPECT_EQ(blank->Impl()->spoken, "Under Ōzora's picture, on the left");
    // With no form there is no client area to place the button in, so only the caption is left.
    // Having no owner, it can live on the stack.
    TBitBtn loose(nullptr);
    loose.SetBounds(4, 204, 145, 33);
    loose.SetCaption("求める");
    EXPECT_EQ(ButtonDescription(loose), "Seek");

    auto* picture = new TImage(form);
    picture->SetBounds(0, 0, 300, 200);
    EXPECT_EQ(PictureName(*picture), PictureName(false));
    EXPECT_EQ(picture->Impl()->spoken, PictureName(false));
    // Guards the checks above: if both names were equal, they could not tell which one the picture
    // got.
    EXPECT_NE(PictureName(false), PictureName(true));
    auto* hidden = new TImage(form);
    // Its left edge at 312 lies past the client width of 300, so the picture gets an empty name.
    hidden->SetBounds(312, 0, 53, 57);
    EXPECT_EQ(PictureName(*hidden), "");
    EXPECT_EQ(hidden->Impl()->spoken, "");
}

TEST_F(Library, TicksFallOnTheSystemClockAndAreNeverReentered) {
    Window* form = nullptr;
    Application->CreateForm(form);
    auto* timer = new TTimer(form);
    timer->SetInterval(5);
    int ticks = 0;
    timer->SetOnTimer([&](TObject*) { ++ticks; });
    backend().Advance(1000);
    // The clock steps every 1000/64 = 15.625 ms and the timer fires at most once a step, so a
    // second gives 64 ticks and not 1000/5 = 200.
    EXPECT_EQ(ticks, 64);  // a 5 ms timer ticks on the 64 Hz clock

    timer->SetEnabled(false);
    backend().Advance(1000);
    EXPECT_EQ(ticks, 64);

    // A box the handler opens keeps the clock going; the ticks due meanwhile are dropped.
    ScriptedDialogs boxes;
    int depth = 0, deepest = 0;
    // 100 ms spans six clock steps, so ticks do fall due while the handler is still waiting in its
    // box.
    boxes.whileOpen = [&](const BoxRequest&) { backend().Advance(100); };
    timer->SetOnTimer([&](TObject*) {
        // depth counts the handler calls now running; deepest would reach 2 if a tick started
        // inside another.
        deepest = std::max(deepest, ++depth);
        ++ticks;
        // ticks still stands at 64, so the first tick after enabling is number 65 and only that
        // one opens a box.
        if (ticks == 65) ShowMessage("inside a tick");
        --depth;
    });
    timer->SetEnabled(true);
    backend().Advance(100);
    EXPECT_EQ(deepest, 1);
    // Shows that the box really opened; without it the depth check would pass with nothing tested.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(Library, AnImageKeepsTheUnionOfWhatChangedUntilItIsPresented) {
    Window* form = nullptr;
    Application->CreateForm(form);
    auto* image = new TImage(form);
    image->SetBounds(0, 0, 40, 30);
    // Takes away the change left by SetBounds, so that later checks see only the drawing.
    image->TakeChange();
    image->Canvas().SetPixel(3, 4, clRed);  // the first use makes the bitmap: all of it changed
    image->TakeChange();
    EXPECT_FALSE(image->Changed().pending);

    image->Canvas().SetPixel(3, 4, clBlue);
    image->Canvas().SetPixel(20, 2, clBlue);
    // Right and Bottom are exclusive. Pixels (3, 4) and (20, 2) give left 3, top 2, right 20 + 1 =
    // 21 and bottom 4 + 1 = 5. Taking the change also clears it.
    const TImage::Change change = image->TakeChange();
    EXPECT_TRUE(change.pending);
    EXPECT_FALSE(change.whole);
    EXPECT_EQ(change.area.Left, 3);
    EXPECT_EQ(change.area.Top, 2);
    EXPECT_EQ(change.area.Right, 21);
    EXPECT_EQ(change.area.Bottom, 5);
    EXPECT_FALSE(image->Changed().pending);

    // A new size makes the whole image count as changed, whatever was drawn before.
    image->SetBounds(0, 0, 20, 20);
    EXPECT_TRUE(image->Changed().whole);
}

TEST_F(Library, APresentPaintsThePicturesWhoseChangeCanBeSeenInTheOrderTheyWereMade) {
    Window* form = nullptr;
    Application->CreateForm(form);
    form->SetClientSize(100, 100);
    auto* later = new TImage(form);  // made first, changed last
    // A button between the pictures, which the list of changed pictures has to skip.
    new TBitBtn(form);
    auto* hidden = new TImage(form);  // beyond the client area's edge
    auto* first = new TImage(form);
    later->SetBounds(0, 0, 40, 30);
    // Left equals the client width of 100, so not one column of it shows.
    hidden->SetBounds(100, 0, 40, 30);
    first->SetBounds(50, 50, 40, 30);
    for (TImage* image : {later, hidden, first}) image->TakeChange();
    EXPECT_TRUE(Presents::changedPictures(*form).empty());

    // Drawn in the reverse of the order they were made, so the expected list cannot come from the
    // order of drawing.
    first->Canvas().SetPixel(1, 1, clRed);
    hidden->Canvas().SetPixel(1, 1, clRed);
    later->Canvas().SetPixel(1, 1, clRed);
    EXPECT_TRUE(hidden->Changed().pending);  // pending, and never seen
    EXPECT_EQ(Presents::changedPictures(*form), (std::vector<TImage*>{later, first}));
    // Listing the pictures does not clear their changes; only TakeChange does, so later is still
    // listed afterwards.
    first->TakeChange();
    EXPECT_EQ(Presents::changedPictures(*form), std::vector<TImage*>{later});
}

TEST_F(Library, TheRunningExecutableIsNamedByItsRealPath) {
    const std::string exe = RunningExecutable();
    // Asserted, because front on an empty string is undefined.
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front(), '/');
    EXPECT_EQ(exe.substr(exe.rfind('/') + 1), "test_headless");
}

TEST_F(Library, AnUpdateInsideATickIsPresentedOnceAsTheTickEndsAndAtOnceElsewhere) {
    Window* form = nullptr;
    Application->CreateForm(form);
    form->Update();
    EXPECT_EQ(form->Impl()->presents, 1);
    {
        // While this scope lives, Update only notes that the form needs presenting. Its end
        // presents a noted form once, however many updates there were.
        Presents::TickScope tick(nullptr);
        form->Update();
        form->Update();
        EXPECT_EQ(form->Impl()->presents, 1);
        EXPECT_FALSE(Presents::gather(nullptr));  // nothing to note without a form
        {
            // A box the tick opens: what the tick drew so far first, then at once again.
            Presents::LoopScope box;
            // Opening the loop scope presented what the two updates had noted, taking the count
            // from 1 to 2.
            EXPECT_EQ(form->Impl()->presents, 2);
            form->Update();
            EXPECT_EQ(form->Impl()->presents, 3);
        }
        // Back in the tick, updates are held again; this one is presented as the scope closes,
        // which makes 4.
        form->Update();
        EXPECT_EQ(form->Impl()->presents, 3);
    }
    EXPECT_EQ(form->Impl()->presents, 4);
}

TEST_F(Library, AViewAtAScaleShowsEachPixelAsABlockAndRepaintsWholePixels) {
    Window* form = nullptr;
    Application->CreateForm(form);
    auto* image = new TImage(form);
    image->SetBounds(0, 0, 40, 30);
    image->Canvas().SetPixel(0, 0, clRed);  // a 40 × 30 bitmap
    const auto same = [](const TRect& a, const TRect& b) {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    };
    // Scaling multiplies all four edges: 3, 2, 21, 5 at scale 3 becomes 9, 6, 63, 15.
    EXPECT_TRUE(same(TImage::Scaled(Rect(3, 2, 21, 5), 3), Rect(9, 6, 63, 15)));
    struct Case {
        TRect view;
        int scale;
        TRect pixels;
    };
    const Case cases[] = {
        {Rect(9, 6, 63, 15), 3, Rect(3, 2, 21, 5)},      // whole blocks
        {Rect(10, 7, 62, 14), 3, Rect(3, 2, 21, 5)},     // blocks cut at every edge still count
        {Rect(0, 0, 500, 500), 2, Rect(0, 0, 40, 30)},   // no further than the bitmap
        {Rect(-5, -5, 4, 4), 2, Rect(0, 0, 2, 2)},
        {Rect(90, 0, 120, 10), 2, TRect{}},              // beyond it
        {Rect(4, 4, 4, 9), 1, TRect{}},                  // an empty area
    };
    for (const Case& c : cases) {
        // The way back rounds outwards and then clips to the bitmap. For 10, 7, 62, 14 at scale 3,
        // left and top round down to 3 and 2, right and bottom round up to 21 and 5. A view
        // starting at 90 with scale 2 begins at pixel 45, past the width of 40, so the result is
        // empty.
        const TRect got = image->PixelsShownIn(c.view, c.scale);
        EXPECT_TRUE(same(got, c.pixels)) << c.view.Left << "," << c.view.Top << " at " << c.scale << ": " << got.Left << ","
                                         << got.Top << "," << got.Right << "," << got.Bottom;
    }
}

TEST_F(Library, AFormDeletesWhatItOwnsAndMembersGoneEarlierAreNotDeletedTwice) {
    Window* form = nullptr;
    Application->CreateForm(form);
    auto* timer = new TTimer(form);
    form->button(0);
    new TImage(form);
    delete timer;
    // The button and the image remain; the timer left the list when it was deleted.
    EXPECT_EQ(form->Members().controls().size(), 2u);
    delete Application;  // deletes the form; ASan sees a double delete
    // TearDown deletes Application again, so the pointer must be null by then.
    Application = nullptr;
}

}  // namespace
