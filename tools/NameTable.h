#pragma once
#include <cstddef>
#include <string>

constexpr std::size_t NameTableLines = 226;

// The bytes of name.dat.
std::string nameTableBytes();
