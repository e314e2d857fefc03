// The desktop inks text with Qt (QtTextInk.cpp).
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtTextInk.h"

TextInk QtBackend::InkText(const TFont& font, const std::string& text) { return QtTextInk(font, text); }
