#pragma once
// The window choice is the portable layer's (platform/WindowChoice.h); the desktop's start reads it here.
#include "platform/WindowChoice.h"
