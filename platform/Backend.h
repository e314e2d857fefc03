#pragma once
// The one seam between the class library (Forms.h, Controls.h, Dialogs.h, the canvas) and what
// shows it: a backend is one subclass of Backend, and TheBackend() gives its one instance.
// Every rule of the piece sits above this seam; a backend holds only what differs: its native
// windows and widgets, putting pixels on the screen, text ink, how a box is shown, the clock
// and the loop, and where files live. A backend that leaves a pure function out cannot make
// its instance (the compiler names the ones left), and one without ProgramBackend() does not
// link.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/TextInk.h"

class TimerCore;

class Backend {
public:
    virtual ~Backend() = default;

    // The application: set up before the first form; the loop the desktop waits in (until
    // EndLoop), or the one the browser's page turns, which returns at once and calls ended()
    // once done() holds. A loop the program waits in drives itself: unless done() holds
    // already, the program waits in RunLoop, and the end follows (the default).
    virtual void Initialize() = 0;
    virtual int RunLoop() = 0;
    virtual void DriveLoop(std::function<bool()> done, std::function<void()> ended);
    virtual void EndLoop() = 0;
    // The main form has been shown and the loop is about to run (title: the application's).
    virtual void MainFormShown(TForm& form, const std::string& title) = 0;
    // The real path of the running executable, links resolved.
    virtual std::string ExecutablePath() = 0;

    // A form's own window. The backend's FormImpl is made here and given back to be deleted.
    virtual FormImpl* CreateForm(TForm& form) = 0;
    virtual void DestroyForm(FormImpl* form) = 0;
    // Moves the window to the form's designed place: asked only while its Position is poDesigned.
    virtual void SetDesignBounds(TForm& form, int left, int top) = 0;
    virtual void SetClientSize(TForm& form, int width, int height) = 0;
    virtual void SetFrame(TForm& form, TPosition position, TFormBorderStyle style, TBorderIcons icons) = 0;
    // subtitle: "" for none.
    virtual void SetCaption(TForm& form, const std::string& caption, const std::string& subtitle) = 0;
    virtual void SetFont(TForm& form, const TFont& font) = 0;
    // The buttons in the order Tab goes through them.
    virtual void SetTabOrder(TForm& form, const std::vector<TBitBtn*>& ordered) = 0;
    virtual void ShowForm(TForm& form) = 0;
    virtual void HideForm(TForm& form, TCloseAction action) = 0;
    virtual bool FormVisible(const TForm& form) = 0;
    // Carries out the form's pending redraws now: a synchronous repaint (Presents.h says when).
    virtual void PresentForm(TForm& form) = 0;

    // Controls. Each gets its ControlImpl when made and gives it back when it goes.
    virtual ControlImpl* CreateImage(TImage& image) = 0;
    virtual ControlImpl* CreateButton(TBitBtn& button) = 0;
    virtual void DestroyControl(TControl& control, ControlImpl* impl) = 0;
    // spoken: what assistive tools tell of the control beside its caption (SpokenText), which
    // follows where it lies and, for a button, its caption: it comes with either.
    virtual void SetBounds(TControl& control, const std::string& spoken) = 0;
    virtual void SetName(TControl& control) = 0;
    // The image's bitmap changed (area, or all of it and perhaps its size when null); the
    // image keeps the union of what changed since it was last presented.
    virtual void ImageChanged(TImage& image, const TRect* area) = 0;
    virtual void SetButtonCaption(TBitBtn& button, const std::string& caption, const std::string& subtitle,
                                  const std::string& spoken) = 0;
    virtual void FocusButton(TBitBtn& button) = 0;
    virtual bool ButtonFocused(const TBitBtn& button) = 0;

    // A timer's clock and wake-up (TimerCore.h).
    virtual std::unique_ptr<TimerCore> CreateTimer(TTimer& timer, TForm* owner) = 0;

    // Boxes: the backend's own, used while no presenter is installed.
    virtual DialogPresenter& Boxes() = 0;

    // How a text run is inked (only the font's Name, size and Style matter).
    virtual TextInk InkText(const TFont& font, const std::string& text) = 0;

    // The program's own messages (Translations.h): the languages `folder` has them in, the
    // player's languages in their order, and loading `language` ("" for English, their own),
    // with the toolkit's own texts in `locale` ("" for the player's): whether the language is
    // loaded, to be looked up by Translate from then on. Unloading goes back to the English
    // texts.
    virtual std::vector<std::string> MessageLanguages(const std::string& folder) = 0;
    virtual std::vector<std::string> PlayerLanguages() = 0;
    virtual bool LoadMessages(const std::string& folder, const std::string& language, const std::string& locale) = 0;
    virtual void UnloadMessages() = 0;
    virtual std::string Translate(const char* context, const char* text) = 0;
};

// The program's own backend: defined once by each backend.
Backend& ProgramBackend();
// The backend in use: the program's own, or the one installed in its place.
Backend& TheBackend();
// Installs a backend in place of the program's own for what is made from now on (the
// warm-up's scratch, a test's); nullptr gives the program's own back. Not owned.
void UseBackend(Backend* backend);

// What the portable part gives every backend.

// Runs an event handler inside the application's guard, also when no application exists.
void RunGuarded(const std::function<void()>& handler);
// The result a button with this caption gives.
TModalResult ResultOfCaption(const std::string& caption);
// What Esc answers: Cancel if offered, else No, else OK; a box of Yes alone gives mrCancel.
TModalResult EscapeResult(const std::vector<std::string>& captions);
// Whether a box is open: while one is, a request to close a window is out of reach and dropped.
bool BoxOpen();
// The running executable's real path, links resolved, where the system names it
// (/proc/self/exe on Linux); "" where it does not.
std::string RunningExecutable();
