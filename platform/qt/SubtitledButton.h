#pragma once
// A push button that can show a subtitle beneath its caption, in smaller type, at the size and
// place the layout gives it. Its accessible name stays the caption; the subtitle is its
// accessible description. Without a subtitle it is a plain QPushButton.
#include <QPushButton>
#include <QString>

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

// The font `numerator / denominator` times as large, in pixels or points as it is given, and
// never smaller than `leastPixels` (`leastPoints`).
QFont ScaledFont(QFont font, int numerator, int denominator, int leastPixels = 1, double leastPoints = 1);
// The colour of a second line: the text's, half way to the background.
QColor SubtitleColor(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background);
// What a window title shows for a caption and its subtitle ("" for none), taken as plain text.
QString SubtitledTitle(const QString& caption, const QString& subtitle);
