#include <cstring>

#include "platform/BmpReader.h"
#include "platform/Controls.h"
#include "platform/SysUtils.h"
#include "platform/qt/BitmapData.h"

void TPicture::LoadFromFile(const std::string& path) {
    const DecodedBitmap decoded = LoadBmpFile(path);
    QImage image(decoded.Width, decoded.Height, QImage::Format_RGB32);
    if (image.isNull())
        throw EInvalidGraphic("Cannot load picture \"" + path + "\": there is not enough memory for its " +
                              std::to_string(decoded.Width) + " x " + std::to_string(decoded.Height) + " pixels.");
    for (int y = 0; y < decoded.Height; ++y)
        std::memcpy(image.scanLine(y), decoded.Pixels.data() + size_t(y) * size_t(decoded.Width),
                    size_t(decoded.Width) * sizeof(uint32_t));
    // The control keeps its own size; only the bitmap it shows is replaced.
    TCanvas& bitmap = owner_.Bitmap();
    bitmap.Data().image = std::move(image);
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
