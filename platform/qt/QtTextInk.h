#pragma once
// The desktop's text renderer under its own name, so the tool that bakes the browser's text
// cells and the test that checks them can reach it beside another RenderTextInk.
#include <QFont>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/TextInk.h"

TextInk QtTextInk(const TFont& font, const std::string& text);

// Faces by name (FontFaces.h) as Qt takes them; Qt's strings (faces, languages) as the layer's.
QStringList families(const std::vector<std::string>& faces);
std::vector<std::string> Strings(const QStringList& strings);
// The font in these faces, at its pixel height (within what Qt's text metrics take) and style.
QFont QtFont(const TFont& font, const std::vector<std::string>& faces);
