#pragma once
// File names of data the player drops in: they may come from a Windows machine,
// where names are not case-sensitive.
#include <string>

// The path as given if it exists; otherwise the first entry of its folder whose name
// matches the last component case-insensitively (ASCII); otherwise the path unchanged.
std::string ResolveFileName(const std::string& path);
