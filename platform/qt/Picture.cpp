#include <memory>
#include <vector>

#include "platform/BmpReader.h"
#include "platform/Controls.h"
#include "platform/SysUtils.h"
#include "platform/qt/BitmapData.h"

void TPicture::LoadFromFile(const std::string& path) {
    DecodedBitmap decoded = LoadBmpFile(path);
    // The decoded pixels (0xFFRRGGBB, row after row) are the bitmap's own: no second copy of
    // the picture is made, in memory or in time, whenever a picture changes.
    auto pixels = std::make_unique<std::vector<uint32_t>>(std::move(decoded.Pixels));
    QImage image(reinterpret_cast<uchar*>(pixels->data()), decoded.Width, decoded.Height,
                 qsizetype(decoded.Width) * qsizetype(sizeof(uint32_t)), QImage::Format_RGB32,
                 [](void* owned) { delete static_cast<std::vector<uint32_t>*>(owned); }, pixels.get());
    if (image.isNull())
        throw EInvalidGraphic("Cannot load picture \"" + path + "\": there is not enough memory for its " +
                              std::to_string(decoded.Width) + " x " + std::to_string(decoded.Height) + " pixels.");
    pixels.release();  // the image frees them with its last copy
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
