#pragma once
// A push button that can show a subtitle beneath its caption, in smaller type, at the size and
// place the layout gives it. Its accessible name stays the caption; the subtitle is its
// accessible description. Without a subtitle it is a plain QPushButton.
// An "&" in the subtitle marks its key as the caption's "&" does: in a box's buttons, whose
// captions have keys, it is underlined and presses the button (the caption's key winning
// where both name one); on a button whose caption has no key it is left out. "&&" is "&".
#include <QPushButton>
#include <QString>

#include "platform/FontFaces.h"

class SubtitledButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void setSubtitle(const QString& subtitle);
    QString subtitle() const { return subtitle_; }
    // The subtitle's font: the button's own, smaller.
    QFont subtitleFont() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString subtitle_;
};

// The font at another size (FontFaces.h).
QFont ScaledFont(QFont font, const TypeScale& scale);
// The font for a text in the player's language (SubtitleFaces), size and style as `font`.
QFont SubtitleFace(QFont font, const QString& text);
// The colour of a second line (Subtitles::LineColor).
QColor SubtitleColor(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background);
// What a window title shows for a caption and its subtitle ("" for none), taken as plain text.
QString SubtitledTitle(const QString& caption, const QString& subtitle);
