#pragma once
// The form and the application object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "Controls.h"
#include "FormMembers.h"
#include "Graphics.h"

enum TPosition { poDesigned, poScreenCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
enum TCloseAction { caNone, caHide, caFree, caMinimize };

class FormImpl;  // the backend's

class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    void SetDesignBounds(int left, int top);
    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetPosition(TPosition position);
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(TBorderIcons icons);
    // The window shows the caption and its subtitle; the caption itself is kept as given.
    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_; }
    TFont Font;  // the buttons' font; applied by ApplyFont
    void ApplyFont();

    // Asks the form to close: runs OnClose (inside the guard); with caFree or caHide
    // for the main form the application terminates at the next turn of its loop.
    void Close();
    // Carries out pending redraws now (a synchronous repaint). Inside a timer's handler the
    // redraw is carried out as the handler returns, together with whatever it drew after the
    // call, before anything else runs; a box opened by the handler shows it first.
    void Update();
    // Shows the form, its buttons in Tab order, the first tab stop focused unless one is.
    void Show();
    bool Visible() const;
    // The window system or the page asks to close the form (its close box): dropped while a
    // box is open, since every other window is out of reach then. While the desktop session
    // ends under the program (SetSessionEnding), the program ends without the form's close
    // handler, the play neither counted nor saved; returns whether the window goes at once.
    bool CloseRequested();

    TNotifyEvent OnCreate;
    std::function<void(TObject* Sender, TCloseAction& Action)> OnClose;

    FormImpl* Impl() const { return impl_; }
    // Its controls and timers, and its buttons in Tab order.
    FormMembers& Members() { return members_; }
    const FormMembers& Members() const { return members_; }
    TPosition Position() const { return position_; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    TBorderIcons BorderIcons() const { return borderIcons_; }
    int DesignLeft() const { return designLeft_; }
    int DesignTop() const { return designTop_; }
    // The buttons' order changed: tells the backend.
    void TabOrderChanged();
    // What the window's frame shows for its border style and icons: a dialog frame shows the
    // system menu and the close box only, a frame without the system menu no buttons at all.
    struct FrameLook {
        bool frame = true;  // false: no frame or title bar at all
        bool closeBox = false, minimize = false, maximize = false;  // the close box with the system menu
    };
    FrameLook Look() const;
    // Whether the window starts in full screen: the main window, when the player chose it.
    bool StartsInFullScreen() const;

private:
    FormMembers members_;
    FormImpl* impl_;
    std::string caption_;
    int clientWidth_ = 0, clientHeight_ = 0;
    int designLeft_ = 0, designTop_ = 0;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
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
    // The same where the program does not wait in its loop (the browser): shows the main form
    // and hands the loop to whoever turns it; returns at once, and ended() runs once the
    // application has terminated.
    void RunDriven(std::function<void()> ended);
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

// Set while the desktop session asks the program to end (log-off, shutdown).
void SetSessionEnding(bool ending);

// Test seam: the folder ExeName reports (with a made-up file name in it), instead of
// the real executable's. An empty path restores the real one.
void SetExeNameOverride(const std::string& exePath);
