#include <string>
#include <utility>

#include "platform/BitmapData.h"
#include "platform/BmpReader.h"
#include "platform/Controls.h"
#include "platform/SysUtils.h"

void TPicture::LoadFromFile(const std::string& path) {
    DecodedBitmap decoded = LoadBmpFile(path);
    // The decoded pixels (0xFFRRGGBB, row after row) are the bitmap's own: no second copy of
    // the picture is made, in memory or in time, whenever a picture changes.
    BitmapData pixels;
    pixels.Adopt(decoded.Width, decoded.Height, std::move(decoded.Pixels));
    if (pixels.Empty())
        throw EInvalidGraphic("Cannot load picture \"" + path + "\": it holds no pixels.");
    // The control keeps its own size; only the bitmap it shows is replaced.
    TCanvas& bitmap = owner_.Bitmap();
    bitmap.Data() = std::move(pixels);
    bitmap.Changed();
}

int TPicture::Width() const { return owner_.Bitmap().Width(); }
int TPicture::Height() const { return owner_.Bitmap().Height(); }

TCanvas& TImage::Canvas() {
    // An empty control's canvas starts as a white bitmap of the control's size.
    if (bitmap_.Empty()) bitmap_.SetSize(Width(), Height());
    return bitmap_;
}

bool TImage::HasBitmap() const { return !bitmap_.Empty(); }
