#pragma once
// What assistive tools are told of widgets whose Qt class says too little: the window is a
// frame named by its caption (a plain QWidget reads as a filler), the screen picture a graphic
// with a name, and a box's subtitle is read once, with its text, not again on its own.
#include <QLabel>

enum class AccessibleAs {
    Frame,        // a top-level window: its name the window title, its description its own
    Picture,      // a picture: its name its accessibleName
    ReadWithText, // a line already read as part of another's name: hidden from the tools
};
void SetAccessibleAs(QWidget* widget, AccessibleAs as);

// A label whose text is read as part of another's name (a box's subtitle, read with its
// text): hidden from assistive tools. Its own class, so that Qt's own label reading does not
// come first.
class QuietLabel : public QLabel {
    Q_OBJECT

public:
    explicit QuietLabel(QWidget* parent) : QLabel(parent) { SetAccessibleAs(this, AccessibleAs::ReadWithText); }
};
