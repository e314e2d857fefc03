#pragma once
// The Qt side of a form: its top-level widget and the controls it owns.
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QRect>
#include <QWidget>
#include <string>

#include "platform/FormWindow.h"
#include "platform/Forms.h"

// The program's icon from its compiled-in resources (none in the tests).
QIcon programIcon();

// The modifiers held with a key, the keypad's aside: Enter on the keypad is a plain Enter.
inline Qt::KeyboardModifiers HeldModifiers(const QKeyEvent* event) { return event->modifiers() & ~Qt::KeypadModifier; }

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
    // A new size or window state lays the window out again.
    bool event(QEvent* event) override;

private:
    TForm* owner_;
};

class FormImpl final : public FormWindow {
public:
    explicit FormImpl(TForm* owner);
    ~FormImpl() override;

    QWidget* widget() const { return widget_; }
    // The client area, parent of the controls: the whole window while it is framed, centred
    // in it in full screen. It clips the controls that lie beyond its edge.
    QWidget* clientArea() const { return client_; }

    // Where the frame is known only once the window shows: the same fit, again, once it comes.
    void fitAgainOnceShown();
    // Paints what of `region` lies around the client area: black in full screen, and the
    // caption's subtitle's line as laid out now.
    void paintAround(const QRegion& region);
    // The form's font (pixel size at scale 1), given to the window at the scale.
    void setFont(const QFont& font);

private:
    TRect geometry() const override;
    void setGeometry(const TRect& geometry) override;
    void move(int left, int top) override { widget_->move(left, top); }
    TRect screenArea(bool available) const override;
    FrameMargins frame() override;
    bool frameComesLater() const override;
    bool shown() const override { return widget_->isVisible(); }
    void setSize(int width, int height, bool fixed) override;
    void freeSize() override;
    bool fullScreenTaken() override;
    void askFullScreen(bool on) override;
    bool inFullScreenState() const override { return widget_->windowState() & Qt::WindowFullScreen; }
    void raise() override { widget_->raise(); }
    void activate() override { widget_->activateWindow(); }
    void laidOut(bool rescaled) override;
    void repaint() override { widget_->update(); }
    int subtitleHeight(int scale, int width) const override;
    QFont subtitleLineFont(int scale) const;

    FormWidget* widget_;
    QWidget* client_;
    QFont font_;
};
