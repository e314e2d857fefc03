#pragma once
// A temporary folder laid out as beside the executable (cg/, dat/), which AssetPath
// points at while the fixture lives.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Graphics.h"

class AssetFolder {
public:
    AssetFolder();   // empty cg/ and dat/; ExeName points into the folder
    ~AssetFolder();  // removes the folder and restores ExeName
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::string& root() const { return root_; }  // with a trailing '/'
    std::string path(const std::string& relative) const { return root_ + relative; }

    // Writes a file of raw bytes (relative to the root, e.g. "dat/my.dat").
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void remove(const std::string& relative) const;

    // Writes a 24-bit bottom-up Windows bitmap filled with one colour.
    void writeBitmap(const std::string& relative, int width, int height, TColor color) const;
    // Every picture the piece loads, each a distinct solid colour (see PictureColor),
    // plus "0\r\n" in my.dat and an empty name.dat.
    void populate() const;
    // The colour populate() gives a picture file name ("a1.bmp", "title.bmp", ...).
    static TColor PictureColor(const std::string& fileName);

private:
    std::string root_;
};

// Bytes of a 24-bit bottom-up Windows bitmap; pixel(x, y) gives each pixel's colour.
std::string MakeBitmap24(int width, int height, TColor (*pixel)(int x, int y, void*), void* context);
