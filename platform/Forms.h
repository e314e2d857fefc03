#pragma once
// The form and the application object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "Controls.h"
#include "Graphics.h"

enum TPosition { poDesigned, poScreenCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum TCloseAction { caNone, caHide, caFree, caMinimize };

class FormImpl;

class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    void SetDesignBounds(int left, int top);
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetPosition(TPosition position);
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(TBorderIcons icons);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    TFont Font;  // the buttons' font; applied by ApplyFont
    void ApplyFont();

    // Asks the form to close: runs OnClose (inside the guard); with caFree or caHide
    // for the main form the application terminates at the next turn of its loop.
    void Close();
    // Carries out pending redraws now (a synchronous repaint). Inside a timer's handler the
    // redraw is carried out as the handler returns, together with whatever it drew after the
    // call, before anything else runs; a box opened by the handler shows it first.
    void Update();
    void Show();
    bool Visible() const;

    TNotifyEvent OnCreate;
    std::function<void(TObject* Sender, TCloseAction& Action)> OnClose;

    FormImpl* Impl() const { return impl_.get(); }

private:
    // What a close does to a form that is not the main form (caHide, caMinimize, caFree).
    void Hide(TCloseAction action);
    std::unique_ptr<FormImpl> impl_;
    bool closing_ = false;
};

class TApplication : public TObject {
public:
    TApplication();
    ~TApplication() override;
    void Initialize();
    void SetTitle(const std::string& title);
    std::string Title() const { return title_; }
    // Builds the form (its constructor lays out the controls), then runs its OnCreate
    // inside the guard. The first form created is the main form.
    template <class T>
    void CreateForm(T*& reference) {
        T* form = new T();
        reference = form;
        adoptForm(form);
    }
    // Shows the main form (centred, first tab stop focused) and runs the event loop
    // until Terminate. Returns the process exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // The real path of the running executable, links resolved.
    std::string ExeName() const;
    // Shows the error box for an exception that escaped a handler.
    void HandleException(const std::exception& e);
    // Runs an event handler; an exception that leaves it is shown in the error box.
    void Guard(const std::function<void()>& handler);
    TForm* MainForm() const { return mainForm_; }

private:
    void adoptForm(TForm* form);
    std::string title_;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool terminated_ = false;
};

extern TApplication* Application;

// Test seam: the folder ExeName reports (with a made-up file name in it), instead of
// the real executable's. An empty path restores the real one.
void SetExeNameOverride(const std::string& exePath);
