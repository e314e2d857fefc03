#include "platform/Descriptions.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/Subtitles.h"
#include "platform/WindowChoice.h"

bool WithinClientArea(const TForm& form, int left, int top, int width, int height) {
    return left >= 0 && top >= 0 && width > 0 && height > 0 && left + width <= form.ClientWidth() &&
           top + height <= form.ClientHeight();
}

std::string ButtonDescription(const TBitBtn& button) {
    const std::string subtitle = Subtitles::WithoutAccessKey(Subtitles::Of(button.Caption()));
    const TForm* form = button.Parent();
    if (!form || !WithinClientArea(*form, button.Left(), button.Top(), button.Width(), button.Height())) return subtitle;
    // The window is the two half-pictures side by side, 大空 on the left and アゲハ on the right.
    const bool left = 2 * button.Left() + button.Width() <= form->ClientWidth();
    const std::string where = left ? Tr("Descriptions", "Under Ōzora's picture, on the left")
                                   : Tr("Descriptions", "Under Ageha's picture, on the right");
    if (subtitle.empty()) return where;
    return Fill(Tr("Descriptions", "%1. %2"), {subtitle, where});
}

std::string PictureName(const TImage& image) {
    const TForm* form = image.Parent();
    if (!form || !WithinClientArea(*form, image.Left(), image.Top(), image.Width(), image.Height())) return std::string();
    return PictureName(CurrentWindowChoice().gentle);
}

std::string PictureName(bool gentle) {
    return gentle ? Tr("Descriptions", "The picture: two halves, Ōzora on the left and Ageha on the right, changing a few lines at a time")
                  : Tr("Descriptions", "The picture: two halves, Ōzora on the left and Ageha on the right, flickering");
}
