#pragma once
// Modal boxes. Every box goes through the presenter, so tests can script the answers.
#include <string>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = unsigned;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;  // also what closing a box with its close box gives
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// The message box: caption = application title, one OK, no icon, centred,
// text wrapped at half the screen's width. Waits until dismissed.
void ShowMessage(const std::string& text);
// The confirmation box for mtConfirmation: caption "確認", question icon,
// "はい(&Y)" then "いいえ(&N)" left to right, Yes the default, Esc answers No.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// What a box shows, as the presenter receives it.
enum class BoxKind { Message, Confirmation, Error };
struct BoxRequest {
    BoxKind Kind;
    std::string Caption;
    std::string Text;
    std::vector<std::string> Buttons;  // captions, left to right
    // With subtitles on: the text's, the caption's and each button's ("" where there is none).
    std::string TextSubtitle = {};
    std::string CaptionSubtitle = {};
    std::vector<std::string> ButtonSubtitles = {};  // one per button, or none at all
};

class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    // Shows the box modally and returns its modal result.
    virtual TModalResult Present(const BoxRequest& box) = 0;
};
// Installs a presenter (nullptr restores the real Qt boxes). Not owned.
void SetDialogPresenter(DialogPresenter* presenter);
// Used by the layer: the error box.
void ShowErrorBox(const std::string& text);
