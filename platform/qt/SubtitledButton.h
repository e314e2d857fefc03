#pragma once
// A push button that can show a subtitle beneath its caption, in smaller type, at the size and
// place the layout gives it, in the fonts and colour QtTextInk.h makes. Its accessible name
// stays the caption; its description is the subtitle as read, or the one it is given with
// the subtitle. Without a subtitle it is a plain QPushButton.
// An "&" in the subtitle marks its key as the caption's "&" does: in a box's buttons, whose
// captions have keys, it is underlined and presses the button (the caption's key winning
// where both name one); on a button whose caption has no key it is left out. "&&" is "&".
#include <QPushButton>
#include <QString>
#include <optional>

#include "platform/qt/QtTextInk.h"

class SubtitledButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // The subtitle, and the accessible description (by default the subtitle without its "&").
    void setSubtitle(const QString& subtitle, const std::optional<QString>& description = std::nullopt);
    QString subtitle() const { return subtitle_; }
    // The subtitle's font: the button's own, smaller.
    QFont subtitleFont() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString subtitle_;
};
