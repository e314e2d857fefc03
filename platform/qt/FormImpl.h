#pragma once
// The Qt side of a form: its top-level widget and the controls it owns.
#include <QIcon>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/FormMembers.h"
#include "platform/Forms.h"

class TBitBtn;
class ImageWidget;

// The face asked for first, then Japanese faces a Linux desktop is likely to have,
// so Japanese text never shows as empty boxes.
QStringList japaneseFamilies(const std::string& face);

// The program's icon from its compiled-in resources (none in the tests).
QIcon programIcon();

// Set while the desktop session asks the program to end (log-off, shutdown): a close
// request then ends the program without running the form's close handler.
bool& sessionEnding();

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* owner) : owner_(owner) {}

protected:
    // The close box, Alt+F4 and the window system's close all go through TForm::Close.
    void closeEvent(QCloseEvent* event) override;

private:
    TForm* owner_;
};

class FormImpl : public FormMembers {
public:
    explicit FormImpl(TForm* owner);
    ~FormImpl();

    QWidget* widget() const { return widget_; }

    void destroyOwned();
    void updateTabOrder();

    void addImage(ImageWidget* image);
    void removeImage(ImageWidget* image);
    // Repaints at once whatever changed in its pictures: one flush of the window.
    void repaintPending();

    void applyFrame();
    void placeOnScreen();

    TFormBorderStyle borderStyle = bsSizeable;
    TBorderIcons borderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition position = poDesigned;
    int designLeft = 0, designTop = 0;
    int clientWidth = 0, clientHeight = 0;
    bool placed = false;

private:
    FormWidget* widget_;
    std::vector<ImageWidget*> images_;
};
