#include "platform/FormWindow.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/WindowChoice.h"

FormWindow::FormWindow(TForm& form)
    : form_(form), fit_(form, CurrentWindowChoice().scale, [this](int scale, int width) { return subtitleHeight(scale, width); }) {
    laid_.scale = fit_.Chosen();
}

bool FormWindow::setSubtitle(const std::string& subtitle) {
    if (!fit_.SetSubtitle(subtitle)) return false;
    applySize();
    repaint();
    return true;
}

void FormWindow::fontChanged() {
    if (!subtitle().empty()) applySize();
}

void FormWindow::setFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (on) {
        if (shown() || placed_) framed_ = geometry();
        // A fixed size would hold the window at its framed size.
        freeSize();
        if (fullScreenTaken()) {
            askFullScreen(true);
        } else if (const TRect screen = screenArea(false); screen.Width() > 0) {
            coversScreen_ = true;
            setGeometry(screen);
            raise();
        }
        if (shown()) activate();
    } else {
        if (coversScreen_)
            coversScreen_ = false;
        else
            askFullScreen(false);
        applySize();
        if (framed_.Width() > 0 && framed_.Height() > 0) setGeometry(framed_);
    }
    layOut();
    repaint();
}

void FormWindow::beforeShowing() {
    if (placed_) return;
    fitToScreen();
    if (form_.Position() != poScreenCenter) {
        move(form_.DesignLeft(), form_.DesignTop());
    } else if (const TRect area = screenArea(true); area.Width() > 0) {
        const TRect now = geometry();
        setGeometry(CentredClientArea(area, now.Width(), now.Height(), frame()));
    }
    placed_ = true;
    if (form_.StartsInFullScreen()) setFullScreen(true);
}

void FormWindow::applySize() {
    // Full screen has the screen's size; the framed size is given back when it ends.
    if (fullScreen()) return;
    setSize(fit_.FramedWidth(), fit_.FramedHeight(), form_.BorderStyle() != bsSizeable);
    layOut();
}

void FormWindow::fitToScreen() {
    if (fitted_) return;
    fitted_ = true;
    fitTo(frame(), !frameComesLater());
}

bool FormWindow::startLookingForFrame() {
    if (lookingForFrame_ || !frameComesLater()) return false;
    lookingForFrame_ = true;
    return true;
}

bool FormWindow::frameLooked(const FrameMargins& frame) {
    const bool none = frame.left == 0 && frame.top == 0 && frame.right == 0 && frame.bottom == 0;
    if (none && ++frameLooks_ < FrameLooks) return false;
    if (!fullScreen()) fitTo(frame, true);
    return true;
}

void FormWindow::fitTo(const FrameMargins& frame, bool say) {
    const TRect area = screenArea(true);
    if (area.Width() <= 0) return;
    if (fit_.FitTo(area.Width(), area.Height(), frame.Width(), frame.Height(), say)) applySize();
}

void FormWindow::layOut() {
    const TRect now = geometry();
    const WindowScale::Layout layout = fit_.LayOut(fullScreen(), now.Width(), now.Height());
    const bool rescaled = layout.scale != laid_.scale;
    laid_ = layout;
    // At a new scale every control is placed again, at its bounds times the scale.
    if (rescaled)
        for (TControl* control : form_.Members().controls()) control->ScaleChanged();
    laidOut(rescaled);
}
