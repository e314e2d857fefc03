#pragma once
// The desktop backend: Qt widgets for the forms and controls, Qt's boxes and event loop.
// Its functions are defined beside what they work on (Forms.cpp, Controls.cpp, Dialogs.cpp,
// Timer.cpp, Application.cpp, Translations.cpp); text is inked by QtTextInk.cpp.
#include "platform/Backend.h"
#include "platform/qt/QtTextInk.h"

class QtBackend final : public Backend {
public:
    void Initialize() override;
    int RunLoop() override;
    void EndLoop() override;
    void MainFormShown(TForm& form, const std::string& title) override;
    std::string ExecutablePath() override;

    FormImpl* CreateForm(TForm& form) override;
    void DestroyForm(FormImpl* form) override;
    void SetDesignBounds(TForm& form, int left, int top) override;
    void SetClientSize(TForm& form, int width, int height) override;
    void SetFrame(TForm& form, TPosition position, TFormBorderStyle style, TBorderIcons icons) override;
    void SetCaption(TForm& form, const std::string& caption, const std::string& subtitle) override;
    void SetFont(TForm& form, const TFont& font) override;
    void SetTabOrder(TForm& form, const std::vector<TBitBtn*>& ordered) override;
    void ShowForm(TForm& form) override;
    void HideForm(TForm& form, TCloseAction action) override;
    bool FormVisible(const TForm& form) override;
    void PresentForm(TForm& form) override;

    ControlImpl* CreateImage(TImage& image) override;
    ControlImpl* CreateButton(TBitBtn& button) override;
    void DestroyControl(TControl& control, ControlImpl* impl) override;
    void SetBounds(TControl& control, const std::string& spoken) override;
    void SetName(TControl& control) override;
    void ImageChanged(TImage& image, const TRect* area) override;
    void SetButtonCaption(TBitBtn& button, const std::string& caption, const std::string& subtitle, const std::string& spoken) override;
    void FocusButton(TBitBtn& button) override;
    bool ButtonFocused(const TBitBtn& button) override;

    std::unique_ptr<TimerCore> CreateTimer(TTimer& timer, TForm* owner) override;

    DialogPresenter& Boxes() override;

    TextInk InkText(const TFont& font, const std::string& text) override { return QtTextInk(font, text); }

    std::vector<std::string> MessageLanguages(const std::string& folder) override;
    std::vector<std::string> PlayerLanguages() override;
    bool LoadMessages(const std::string& folder, const std::string& language, const std::string& locale) override;
    void UnloadMessages() override;
    std::string Translate(const char* context, const char* text) override;
};
