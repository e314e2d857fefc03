/*
 * Builds a throwaway folder tree under the system's temporary directory and fills it with
 * generated bitmaps and data files. The constructor sets the root and points the executable name
 * into it; the other methods append their relative paths to that root. For pictures, populate
 * takes a colour from PictureColor and hands it to writeBitmap, which has MakeBitmap24 build the
 * bytes and write put them on disk.
 */
#include "AssetFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/Forms.h"

namespace fs = std::filesystem;

AssetFolder::AssetFolder() {
    std::string tmpl = (fs::temp_directory_path() / "poroneka-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary folder");
    root_ = tmpl + "/";
    fs::create_directories(root_ + "cg");
    fs::create_directories(root_ + "dat");
    SetExeNameOverride(root_ + "poroneka");
}

AssetFolder::~AssetFolder() {
    SetExeNameOverride("");
    std::error_code ec;
    // Gives the owner full rights on the root folder again, in case a test took them away;
    // subfolders are not changed. The error code overloads report failure through ec instead of
    // throwing out of a destructor.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
}

void AssetFolder::write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories(fs::path(root_ + relative).parent_path());
    std::ofstream out(root_ + relative, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + relative);
}

std::string AssetFolder::read(const std::string& relative) const {
    std::ifstream in(root_ + relative, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + relative);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool AssetFolder::exists(const std::string& relative) const { return fs::exists(root_ + relative); }

void AssetFolder::remove(const std::string& relative) const { fs::remove_all(root_ + relative); }

static void put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
// Low half first, so 54 becomes the bytes 36 00 00 00 in hexadecimal.
static void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

std::string MakeBitmap24(int width, int height, TColor (*pixel)(int, int, void*), void* context) {
    // Rows are padded to a multiple of four bytes: a width of 150 gives (450 + 3) & ~3 = 452, so
    // 200 rows take 90400 bytes and the file 90454.
    const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t imageSize = stride * uint32_t(height);
    std::string s;
    s += "BM";
    put32(s, 54 + imageSize);
    put32(s, 0);
    put32(s, 54);
    put32(s, 40);
    put32(s, uint32_t(width));
    put32(s, uint32_t(height));
    put16(s, 1);
    put16(s, 24);
    put32(s, 0);
    put32(s, imageSize);
    put32(s, 2835);
    put32(s, 2835);
    put32(s, 0);
    put32(s, 0);
    // A positive height in the header means the bottom row is stored first, while pixel still
    // counts y from the top.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            TColor c = pixel(x, y, context);
            row += char(GetBValue(c));
            row += char(GetGValue(c));
            row += char(GetRValue(c));
        }
        row.resize(stride, '\0');
        s += row;
    }
    return s;
}

void AssetFolder::writeBitmap(const std::string& relative, int width, int height, TColor color) const {
    // A lambda without captures converts to the plain function pointer, so the colour travels
    // through context. Its address stays valid because MakeBitmap24 finishes before this method
    // returns.
    write(relative, MakeBitmap24(width, height, [](int, int, void* c) { return *static_cast<TColor*>(c); }, &color));
}

TColor AssetFolder::PictureColor(const std::string& fileName) {
    static const std::map<std::string, TColor> colors = {
        {"title.bmp", RGBColor(200, 200, 40)}, {"a1.bmp", RGBColor(10, 20, 200)},  {"a2.bmp", RGBColor(20, 160, 30)},
        {"a3.bmp", RGBColor(120, 30, 140)},    {"a4.bmp", RGBColor(90, 60, 20)},   {"a5.bmp", RGBColor(0, 140, 140)},
        {"b1.bmp", RGBColor(220, 40, 40)},     {"b2.bmp", RGBColor(230, 130, 20)}, {"b3.bmp", RGBColor(240, 100, 180)},
        {"b4.bmp", RGBColor(100, 100, 100)},   {"b5.bmp", RGBColor(250, 220, 200)},
    };
    auto it = colors.find(fileName);
    if (it == colors.end()) throw std::logic_error("no picture called " + fileName);
    return it->second;
}

void AssetFolder::populate() const {
    // Each name here must also be a key in PictureColor, which throws for any other.
    for (const char* name : {"title.bmp", "a1.bmp", "a2.bmp", "a3.bmp", "a4.bmp", "a5.bmp", "b1.bmp", "b2.bmp",
                             "b3.bmp", "b4.bmp", "b5.bmp"})
        writeBitmap(std::string("cg/") + name, 150, 200, PictureColor(name));
    write("dat/my.dat", "0\r\n");
    write("dat/name.dat", "");
}
