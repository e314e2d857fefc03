// The desktop inks text with Qt (QtTextInk.cpp). Kept apart from it, so a program that brings
// its own RenderTextInk (the baked cells of the browser) still links the Qt renderer.
#include "platform/qt/QtTextInk.h"

TextInk RenderTextInk(const TFont& font, const std::string& text) { return QtTextInk(font, text); }
