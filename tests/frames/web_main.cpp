// The frame comparison's driver on the web backend, run by node. The page is stood in for by
// page_stub.js, which keeps what the backend presents of each picture control as the page's
// canvas would: after every tick the driver presents the changes and checks that the
// presented screen is the bitmap's pixels. The piece's files are copied from the host folder
// given into the program's own file system (at /frames), as the page puts them into its own;
// a dump goes back to the host.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FrameRun.h"
#include "platform/BitmapData.h"
#include "platform/Controls.h"
#include "platform/web/FormImpl.h"
#include "platform/web/Loop.h"

// Copies the presented RGBA pixels of a control into out; returns their width (0: none yet).
EM_JS(int, presented_pixels, (int handle, uint8_t* out, int size), {
    var s = Module.page.screens[handle];
    if (!s || s.pixels.length !== size) return 0;
    HEAPU8.set(s.pixels, out);
    return s.width;
});

// Copies the host folder's cg/, dat/ and lang/ (where there is one) to /frames; false when it
// cannot be read.
EM_JS(int, copy_from_host, (const char* hostFolder), {
    var fs = require('fs');
    var path = require('path');
    var from = UTF8ToString(hostFolder);
    try {
        FS.mkdir('/frames');
        ['cg', 'dat', 'lang'].forEach(function(sub) {
            if (sub === 'lang' && !fs.existsSync(path.join(from, sub))) return;
            FS.mkdir('/frames/' + sub);
            fs.readdirSync(path.join(from, sub)).forEach(function(name) {
                FS.writeFile('/frames/' + sub + '/' + name, fs.readFileSync(path.join(from, sub, name)));
            });
        });
        return 1;
    } catch (e) {
        err('frame_driver: cannot copy "' + from + '": ' + e.message);
        return 0;
    }
});

EM_JS(int, write_to_host, (const char* file, const char* bytes, int size), {
    try {
        require('fs').writeFileSync(UTF8ToString(file), HEAPU8.slice(bytes, bytes + size));
        return 1;
    } catch (e) {
        return 0;
    }
});

int main(int argc, char** argv) {
    FrameRunOptions options;
    if (!ParseFrameRunOptions(argc, argv, options)) return 2;
    if (!copy_from_host(options.Assets.c_str())) return 2;
    options.Assets = "/frames";
    options.WriteFile = [](const std::string& file, const std::string& bytes) {
        return write_to_host(file.c_str(), bytes.data(), int(bytes.size())) != 0;
    };
    options.AfterTick = [](int tick, TImage& screen) {
        Screen::PresentChanged();
        if (!screen.HasBitmap()) return true;
        const BitmapData& bitmap = screen.Bitmap().Data();
        const int width = bitmap.Width(), height = bitmap.Height();
        std::vector<uint8_t> shown(size_t(width) * size_t(height) * 4);
        if (presented_pixels(screen.Impl()->handle, shown.data(), int(shown.size())) != width) {
            std::fprintf(stderr, "frame_driver: tick %d: the screen picture was not presented whole\n", tick);
            return false;
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t c = bitmap.Row(y)[x];
                const uint8_t* p = &shown[(size_t(y) * size_t(width) + size_t(x)) * 4];
                if (p[0] != Pixel::Red(c) || p[1] != Pixel::Green(c) || p[2] != Pixel::Blue(c) || p[3] != 255) {
                    std::fprintf(stderr, "frame_driver: tick %d: the page shows another pixel at (%d, %d)\n", tick, x, y);
                    return false;
                }
            }
        return true;
    };
    // The status reaches node only through an explicit exit (the loader's implicit one at
    // the end of main drops it).
    const int status = RunFrames(options);
    std::fflush(stdout);
    emscripten_force_exit(status);
    return status;
}
