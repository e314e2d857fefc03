#pragma once
// File names of data the player drops in: they may come from a Windows machine,
// where names are not case-sensitive.
#include <string>

// The path as given if it exists. Otherwise each component that does not exist as written
// is replaced by the entry of its folder whose name matches it ignoring ASCII case (the
// first in sorted order); components with no match, and all after them, stay as written,
// so a file about to be created lands in the folder that is there ("DAT/" for "dat/").
std::string ResolveFileName(const std::string& path);

// The folder part of a path, without its trailing separator: "." for a bare name, "/" at the root.
std::string FolderOf(const std::string& path);
