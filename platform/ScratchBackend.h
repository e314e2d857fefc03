#pragma once
// A backend that shows nothing: forms, controls and timers made while it is in use exist only
// in memory (their pictures are drawn, never presented), no timer ticks by itself and a box
// answers at once as its Esc would. Text is inked by the program's own backend, so drawing on
// it runs the same code as on screen. For running the real code out of sight (the browser's
// warm-up); installed with UseBackend for as long as it lives.
#include "platform/Backend.h"

class ScratchBackend final : public Backend {
public:
    ScratchBackend();
    ~ScratchBackend() override;
    ScratchBackend(const ScratchBackend&) = delete;
    ScratchBackend& operator=(const ScratchBackend&) = delete;

    void Initialize() override {}
    int RunLoop() override { return 0; }
    void EndLoop() override {}
    void MainFormShown(TForm&, const std::string&) override {}
    std::string ExecutablePath() override { return ProgramBackend().ExecutablePath(); }

    FormImpl* CreateForm(TForm&) override { return nullptr; }
    void DestroyForm(FormImpl*) override {}
    void SetDesignBounds(TForm&, int, int) override {}
    void SetClientSize(TForm&, int, int) override {}
    void SetFrame(TForm&, TPosition, TFormBorderStyle, TBorderIcons) override {}
    void SetCaption(TForm&, const std::string&, const std::string&) override {}
    void SetFont(TForm&, const TFont&) override {}
    void SetTabOrder(TForm&, const std::vector<TBitBtn*>&) override {}
    void ShowForm(TForm&) override {}
    void HideForm(TForm&, TCloseAction) override {}
    bool FormVisible(const TForm&) override { return false; }
    void PresentForm(TForm&) override {}

    ControlImpl* CreateImage(TImage&) override { return nullptr; }
    ControlImpl* CreateButton(TBitBtn&) override { return nullptr; }
    void DestroyControl(TControl&, ControlImpl*) override {}
    void SetBounds(TControl&, const std::string&) override {}
    void SetName(TControl&) override {}
    void ImageChanged(TImage&, const TRect*) override {}
    void SetButtonCaption(TBitBtn&, const std::string&, const std::string&, const std::string&) override {}
    void FocusButton(TBitBtn&) override {}
    bool ButtonFocused(const TBitBtn&) override { return false; }

    std::unique_ptr<TimerCore> CreateTimer(TTimer& timer, TForm* owner) override;

    DialogPresenter& Boxes() override;

    TextInk InkText(const TFont& font, const std::string& text) override { return ProgramBackend().InkText(font, text); }

    // The program's messages are the program's own backend's.
    std::vector<std::string> MessageLanguages(const std::string& folder) override { return ProgramBackend().MessageLanguages(folder); }
    std::vector<std::string> PlayerLanguages() override { return ProgramBackend().PlayerLanguages(); }
    bool LoadMessages(const std::string& folder, const std::string& language, const std::string& locale) override {
        return ProgramBackend().LoadMessages(folder, language, locale);
    }
    void UnloadMessages() override { ProgramBackend().UnloadMessages(); }
    std::string Translate(const char* context, const char* text) override { return ProgramBackend().Translate(context, text); }
};
