/*
 * Builds the text that assistive tools get for a control from its kind, its place in the form and
 * the player's language. SpokenText chooses by the control's dynamic type, and both branches ask
 * WithinClientArea before saying anything that depends on the place. Nothing is cached, so callers
 * ask again when bounds or caption change.
 */
#include "platform/Descriptions.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/Subtitles.h"
#include "platform/WindowChoice.h"

// Touching the edges counts as within; a control without a size does not.
bool WithinClientArea(const TControl& control) {
    const TForm* form = control.Parent();
    return form && control.Left() >= 0 && control.Top() >= 0 && control.Width() > 0 && control.Height() > 0 &&
           control.Left() + control.Width() <= form->ClientWidth() && control.Top() + control.Height() <= form->ClientHeight();
}

// Compares doubled centres to avoid halves: Left 100 and width 50 in a client width of 250 give
// 250 <= 250, so a centred button counts as left.
std::string ButtonDescription(const TBitBtn& button) {
    const std::string subtitle = Subtitles::WithoutAccessKey(Subtitles::Of(button.Caption()));
    if (!WithinClientArea(button)) return subtitle;
    // The window is the two half-pictures side by side, 大空 on the left and アゲハ on the right.
    const bool left = 2 * button.Left() + button.Width() <= button.Parent()->ClientWidth();
    const std::string where = left ? Tr("Descriptions", "Under Ōzora's picture, on the left")
                                   : Tr("Descriptions", "Under Ageha's picture, on the right");
    if (subtitle.empty()) return where;
    return Fill(Tr("Descriptions", "%1. %2"), {subtitle, where});
}

std::string SpokenText(const TControl& control) {
    if (const auto* button = dynamic_cast<const TBitBtn*>(&control)) return ButtonDescription(*button);
    if (const auto* image = dynamic_cast<const TImage*>(&control)) return PictureName(*image);
    return std::string();
}

std::string PictureName(const TImage& image) {
    return WithinClientArea(image) ? PictureName(CurrentWindowChoice().gentle) : std::string();
}

std::string PictureName(bool gentle) {
    return gentle ? Tr("Descriptions", "The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time")
                  : Tr("Descriptions", "The picture: two halves, Ōzora on the left and Ageha on the right, flickering");
}
