#pragma once
// The Qt side of a control: the widget that shows it on its form.
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/Graphics.h"

class ControlImpl {
public:
    ~ControlImpl() { delete widget.data(); }
    QPointer<QWidget> widget;
};

class TImage;

// Shows a TImage's bitmap at its own size from the top-left corner, clipped, unsmoothed.
class ImageWidget : public QWidget {
public:
    ImageWidget(TImage* owner, QWidget* parent);
    // The canvas changed (only area, unless null): repaint at the next turn of the loop, at
    // the form's Update, or, inside a tick, when the tick's handler returns.
    void markChanged(const TRect* area);
    // Marks what a pending repaint has to paint for the form's next paint.
    void markPendingDirty();
    // Paints what changed now, with every other widget of the window marked dirty.
    void repaintPending();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where an area in the image's own pixels shows in the view.
    QRect scaled(const TRect& area) const;

private:
    TImage* owner_;
    QImage view_;  // the bitmap's pixels as Qt paints them, over the same memory
};
