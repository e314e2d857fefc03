#pragma once
// What assistive tools tell of the window's controls, for both backends. The four buttons'
// captions come in pairs (求める, 与える under each half-picture), so each button's description
// says whose picture it stands under, after its subtitle where there is one; its name stays
// its caption. The screen picture's name says what it shows, and how.
#include <string>

class TBitBtn;
class TControl;
class TImage;

// "Seek. Under Ōzora's picture, on the left" (in the player's language): the subtitle, then
// the half-picture the button lies under (大空's on the left half of the window, アゲハ's on
// the right). Only the subtitle for a button outside the window's client area; "" for none.
std::string ButtonDescription(const TBitBtn& button);

// The screen picture's name, in the player's language: its two halves, and whether it
// flickers or, in gentle play, changes a few lines at a time.
std::string PictureName(bool gentle);
// The name of a picture control: the screen picture's, as the player's window choice plays it,
// for the one in the window; "" for the hidden ones beyond its edge.
std::string PictureName(const TImage& image);
// What assistive tools tell of a control beside its caption, by its kind: a button's
// description (its name stays its caption), a picture's name; "" for any other.
std::string SpokenText(const TControl& control);
// Whether a control lies within its form's client area (the picture and the four buttons; the
// hidden controls lie beyond it); never without a form.
bool WithinClientArea(const TControl& control);
