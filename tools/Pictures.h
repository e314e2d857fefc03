#pragma once
// The piece's pictures, each 150 x 200.
#include <QImage>
#include <cstdint>
#include <vector>

namespace art {

QImage titlePicture();

// 大空 ("big sky"), the left half: a1 calm, a2-a4 lonelier and harsher, a5 the ending.
QImage skyPicture(int stage);

// アゲハ ("swallowtail"), the right half: b1 bright, b2-b4 hurt and defiant, b5 the ending.
QImage swallowtailPicture(int stage);

// The 32 x 32 icon before its reduction to 16 colours, and its palette.
QImage iconPicture();
const std::vector<uint32_t>& iconPalette();

}  // namespace art
