#pragma once
// Whole-number scales of a fixed-size picture: how many times larger it can be drawn, each
// of its pixels a square block of whole pixels, and still fit in an area.

// The largest whole number n from 1 to atMost for which width × n by height × n fits in
// areaWidth × areaHeight; 1 when even the picture's own size does not fit, or it has none.
int LargestWholeScale(int width, int height, int areaWidth, int areaHeight, int atMost);
