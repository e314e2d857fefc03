#pragma once
// A backend that keeps everything in memory, for tests of the class library without a display
// or a browser: what each form and control was told, a clock the test moves on, and a loop that
// runs what the test posts to it.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"

class FormImpl {
public:
    std::string caption, subtitle;
    int clientWidth = 0, clientHeight = 0;
    bool visible = false;
    int shown = 0;    // how often ShowForm was asked
    int presents = 0;  // PresentForm
    TCloseAction hiddenAs = caNone;
    std::vector<TBitBtn*> tabOrder;
    std::vector<std::pair<int, int>> designMoves;  // SetDesignBounds: left, top
};

class ControlImpl {
public:
    std::string caption, subtitle;
    std::string spoken;  // what assistive tools were told of it last
    int presented = 0;  // ImageChanged calls
    int placed = 0;     // SetBounds calls
};

class HeadlessBackend final : public Backend {
public:
    // The program's backend, in every test of this program.
    static HeadlessBackend& Get();

    // The clock, in the milliseconds of the timers' schedule.
    double now = TimerSchedule::ClockStartMs;
    // Moves the clock on by `ms`, firing each timer's ticks at their due times on the way.
    void Advance(double ms);
    // What the loop runs, in order, one a turn, until the application ends it.
    std::deque<std::function<void()>> posted;
    bool loopRunning = false;
    // Set by MainFormShown.
    std::string shownTitle;
    TBitBtn* focused = nullptr;
    // Back to a fresh state (between tests).
    void Reset();

    void Initialize() override {}
    int RunLoop() override;
    void DriveLoop(std::function<bool()> done, std::function<void()> ended) override;
    void EndLoop() override { loopRunning = false; }
    void MainFormShown(TForm& form, const std::string& title) override;
    std::string ExecutablePath() override { return "/headless/poroneka"; }

    FormImpl* CreateForm(TForm& form) override;
    void DestroyForm(FormImpl* form) override { delete form; }
    void SetDesignBounds(TForm& form, int left, int top) override { form.Impl()->designMoves.emplace_back(left, top); }
    void SetClientSize(TForm& form, int width, int height) override;
    void SetFrame(TForm&, TPosition, TFormBorderStyle, TBorderIcons) override {}
    void SetCaption(TForm& form, const std::string& caption, const std::string& subtitle) override;
    void SetFont(TForm&, const TFont&) override {}
    void SetTabOrder(TForm& form, const std::vector<TBitBtn*>& ordered) override;
    void ShowForm(TForm& form) override;
    void HideForm(TForm& form, TCloseAction action) override;
    bool FormVisible(const TForm& form) override { return form.Impl()->visible; }
    void PresentForm(TForm& form) override { ++form.Impl()->presents; }

    ControlImpl* CreateImage(TImage&) override { return new ControlImpl; }
    ControlImpl* CreateButton(TBitBtn&) override { return new ControlImpl; }
    void DestroyControl(TControl& control, ControlImpl* impl) override;
    void SetBounds(TControl& control, const std::string& spoken) override {
        ++control.Impl()->placed;
        control.Impl()->spoken = spoken;
    }
    void SetName(TControl&) override {}
    void ImageChanged(TImage& image, const TRect*) override { ++image.Impl()->presented; }
    void SetButtonCaption(TBitBtn& button, const std::string& caption, const std::string& subtitle, const std::string& spoken) override;
    void FocusButton(TBitBtn& button) override { focused = &button; }
    bool ButtonFocused(const TBitBtn& button) override { return focused == &button; }

    // Timers on the clock above, unless the test makes its own.
    std::function<std::unique_ptr<TimerCore>(TTimer&)> makeTimer;
    std::unique_ptr<TimerCore> CreateTimer(TTimer& timer, TForm* owner) override;
    void forget(TimerCore* timer);

    DialogPresenter& Boxes() override;

    // A cell of half the font's height a byte, without ink.
    TextInk InkText(const TFont& font, const std::string& text) override;

    // The program's messages: the languages there are, the player's, and the one loaded now
    // ("" for English), whose lookup gives "[language] text".
    std::vector<std::string> messageLanguages{"ja"}, playerLanguages{"en"};
    std::string loadedMessages;
    std::string toolkitLocale;  // the toolkit's own texts' locale last asked for
    std::vector<std::string> MessageLanguages(const std::string&) override { return messageLanguages; }
    std::vector<std::string> PlayerLanguages() override { return playerLanguages; }
    bool LoadMessages(const std::string& folder, const std::string& language, const std::string& locale) override;
    void UnloadMessages() override { loadedMessages.clear(); }
    std::string Translate(const char* context, const char* text) override;

private:
    std::vector<TimerCore*> timers_;
};
