#pragma once
// The Qt side of a form: its top-level widget and the controls it owns.
#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/WindowScale.h"

class TBitBtn;
class TControl;
class ImageWidget;


// The program's icon from its compiled-in resources (none in the tests).
QIcon programIcon();

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* owner) : owner_(owner) {}

protected:
    // The close box, Alt+F4 and the window system's close all go through TForm::Close.
    void closeEvent(QCloseEvent* event) override;
    // F11 toggles full screen.
    void keyPressEvent(QKeyEvent* event) override;
    // Black around the client area, where the window is larger than it (full screen).
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TForm* owner_;
};

class FormImpl {
public:
    explicit FormImpl(TForm* owner);
    ~FormImpl();
    TForm* owner() const { return owner_; }

    QWidget* widget() const { return widget_; }
    // The client area, parent of the controls: the whole window while it is framed, centred
    // in it in full screen. It clips the controls that lie beyond its edge.
    QWidget* clientArea() const { return client_; }

    // Every control, text and box is drawn at a whole-number scale (WindowScale.h).
    int scale() const { return scale_; }
    // The scale for a box: the window's, fitted to the screen first if it has not shown yet.
    int boxScale() {
        fitToScreen();
        return scale_;
    }
    QRect scaled(int left, int top, int width, int height) const {
        return QRect(left * scale_, top * scale_, width * scale_, height * scale_);
    }
    bool fullScreen() const;
    // Full screen, or the framed window back at its size and in its place.
    void setFullScreen(bool on);
    // Places the client area and lays it out at the scale the window's state gives.
    void layOut();

    // Repaints at once whatever changed in its pictures: one flush of the window.
    void repaintPending();

    void applyFrame();
    // The framed window's fixed size: the client size times the framed scale.
    void applySize();
    void placeOnScreen();
    // The framed window fitted to the screen's available area, its frame and title bar included.
    void fitToScreen();
    // Where the frame is known only once the window shows (Wayland): the same fit, again.
    void fitAgainOnceShown();
    // The title bar shows the caption alone, whole; its subtitle stands on a line of its own
    // beneath the title bar, above the picture, and is the window's accessible description.
    void setCaption(const QString& caption, const QString& subtitle);
    const QString& captionSubtitle() const { return captionSubtitle_; }
    // The caption's subtitle's line as laid out now (empty without one).
    QRect subtitleLine() const { return subtitleLine_; }
    QFont subtitleLineFont(int scale) const;
    bool coversScreenItself() const { return coversScreen_; }
    // The form's font (pixel size at scale 1), given to the window at the scale.
    void setFont(const QFont& font);

    bool placed = false;

private:
    void applyScale(int scale);
    int subtitleLineHeight(int scale) const;
    void fitTo(const QMargins& frame, bool say);

    TForm* owner_;
    FormWidget* widget_;
    QWidget* client_;
    QFont font_;
    WindowScale fit_;  // the framed window's scale, and the layout at the window's size
    int scale_ = 1;    // the one drawn at now
    QRect framedGeometry_; // where the framed window goes back to after full screen
    bool fitted_ = false, refitted_ = false;
    bool coversScreen_ = false;  // full screen where nothing takes the request: the window's own
    QString captionSubtitle_;
    QRect subtitleLine_;
};
