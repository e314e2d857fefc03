#pragma once
// The Qt side of fonts and texts: the desktop's text renderer under its own name, so the tool
// that bakes the browser's text cells and the test that checks them can reach it beside another
// RenderTextInk, and the fonts, colours and titles the desktop's texts and subtitles are shown in.
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/FontFaces.h"
#include "platform/TextInk.h"

TextInk QtTextInk(const TFont& font, const std::string& text);

// A font in these faces (FontFaces.h), first to last; Qt's strings (faces, languages) as the layer's.
QFont InFaces(QFont font, const std::vector<std::string>& faces);
std::vector<std::string> Strings(const QStringList& strings);
// The font in these faces, at its pixel height (within what Qt's text metrics take) and style.
QFont QtFont(const TFont& font, const std::vector<std::string>& faces);
// The font at another size (FontFaces.h).
QFont ScaledFont(QFont font, const TypeScale& scale);
// The font for a text in the player's language (SubtitleFaces), size and style as `font`.
QFont SubtitleFace(QFont font, const QString& text);
// The colour of a second line (Subtitles::LineColor).
QColor SubtitleColor(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole background);
// What a window title shows for a caption and its subtitle ("" for none), taken as plain text.
QString SubtitledTitle(const QString& caption, const QString& subtitle);
