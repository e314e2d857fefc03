// Any bytes handed to the bitmap reader give a picture or EInvalidGraphic; nothing else.
#include <cstdint>
#include <cstdlib>

#include "platform/BmpReader.h"
#include "platform/SysUtils.h"

namespace {

uint32_t field(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// A run-length header may claim the largest picture with a two-byte stream; such inputs
// are valid but each costs a gigabyte, so the fuzzer spends its time elsewhere.
bool hugeRunLength(const uint8_t* data, size_t size) {
    if (size < 34 || field(data + 14) < 40) return false;
    const uint32_t compression = field(data + 30);
    if (compression != 1 && compression != 2) return false;
    const int64_t w = int32_t(field(data + 18)), h = int32_t(field(data + 22));
    return std::abs(w) * std::abs(h) > (int64_t(1) << 22);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (hugeRunLength(data, size)) return -1;
    try {
        const DecodedBitmap d = DecodeBmp(data, size, "fuzz.bmp");
        if (d.Width <= 0 || d.Height <= 0 || d.Pixels.size() != size_t(d.Width) * size_t(d.Height)) std::abort();
        for (uint32_t p : d.Pixels)
            if ((p >> 24) != 0xFF) std::abort();  // every pixel opaque
    } catch (const EInvalidGraphic&) {
    }
    return 0;
}
