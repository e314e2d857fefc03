#pragma once
// The desktop's text renderer under its own name, so the tool that bakes the browser's text
// cells and the test that checks them can reach it beside another RenderTextInk.
#include <string>

#include "platform/TextInk.h"

TextInk QtTextInk(const TFont& font, const std::string& text);
