#include "platform/BoxLayout.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/BoxMeasures.h"
#include "platform/FormWindow.h"
#include "platform/WindowChoice.h"

namespace {

TRect At(int left, int top, BoxSize size) { return Rect(left, top, left + size.width, top + size.height); }
bool Empty(BoxSize size) { return size.width <= 0 && size.height <= 0; }

}  // namespace

BoxLayout LayOutBox(int k, const BoxParts& parts) {
    const BoxMeasures m(k);
    BoxLayout out;
    out.k = k;
    // Nothing wider than the screen less a little, where there is one; no larger with its frame.
    const bool screen = !Empty(parts.screen);
    const int widest = screen ? parts.screen.width - 16 : INT_MAX / 2;
    const BoxSize room = screen ? BoxSize{std::max(1, parts.screen.width - parts.frame.Width()),
                                          std::max(1, parts.screen.height - parts.frame.Height())}
                                : BoxSize{INT_MAX / 2, INT_MAX / 2};
    const bool icon = !Empty(parts.icon);
    const int iconColumn = icon ? parts.icon.width + m.column : 0;

    // The subtitle on its own lines beneath the text.
    out.text = At(0, 0, parts.text);
    out.block = parts.text;
    if (!Empty(parts.subtitle)) {
        out.subtitle = At(0, parts.text.height + m.lines, parts.subtitle);
        out.block.width = std::max(out.block.width, parts.subtitle.width);
        out.block.height = out.subtitle.Bottom;
    }

    // The buttons as wide as the scale makes them, unless the screen is narrower.
    const int count = int(parts.buttons.size());
    const int least = m.ButtonWidth(count, widest);
    int rowWidth = count > 1 ? (count - 1) * m.gap : 0, rowHeight = 0;
    for (const BoxSize& button : parts.buttons) {
        rowWidth += std::max(least, button.width);
        rowHeight = std::max(rowHeight, button.height);
    }
    const int below = m.row + rowHeight + m.bottom;  // beneath the icon and the texts
    // Never narrower than its caption needs to show whole in the title bar (nor than the screen).
    const int captionColumn = m.TextsWidth(parts.caption, widest, iconColumn);
    const auto inner = [&](int textsWidth) { return std::max(iconColumn + std::max(textsWidth, captionColumn), rowWidth); };
    const auto above = [&](int textsHeight) { return std::max(parts.icon.height, textsHeight); };

    // Where the texts are taller than the room, they scroll inside the box, its buttons in view.
    BoxSize texts = out.block;
    const bool tall = m.top + above(texts.height) + below > room.height;
    out.fits = !tall && m.left + inner(texts.width) + m.right <= room.width;
    if (tall) {
        out.scrolls = true;
        texts.width = std::min(texts.width + parts.scrollBar, std::max(1, room.width - m.left - m.right - iconColumn));
        texts.height = std::max(1, room.height - m.top - below);
    }
    if (icon) out.icon = At(m.left, m.top, parts.icon);
    out.texts = At(m.left + iconColumn, m.top + (above(texts.height) - texts.height) / 2, texts);

    int x = m.left + (inner(texts.width) - rowWidth) / 2;
    const int y = m.top + above(texts.height) + m.row;
    for (const BoxSize& button : parts.buttons) {
        out.buttons.push_back(At(x, y, {std::max(least, button.width), rowHeight}));
        x = out.buttons.back().Right + m.gap;
    }
    out.client = {m.left + inner(texts.width) + m.right, y + rowHeight + m.bottom};
    return out;
}

TRect PlacedBox(const BoxLayout& layout, const TRect& area, const FrameMargins& frame) {
    return CentredClientArea(area, layout.client.width, layout.client.height, frame);
}

BoxLayout LayOutBoxAtScale(int chosen, bool mayShrink, const std::function<BoxParts(int k)>& measure) {
    int k = std::max(1, chosen);
    BoxLayout layout = LayOutBox(k, measure(k));
    while (mayShrink && k > 1 && !layout.fits) {
        --k;
        layout = LayOutBox(k, measure(k));
    }
    return layout;
}

BoxLayout LayOutBoxOver(FormWindow* main, const std::function<BoxParts(int k)>& measure) {
    return LayOutBoxAtScale(main ? main->boxScale() : CurrentWindowChoice().scale, !main, measure);
}

std::string AccessKey(const std::string& text) {
    for (size_t i = text.find('&'); i != std::string::npos && i + 1 < text.size(); i = text.find('&', i + 2)) {
        // The whole character: its first byte says how many follow. A control marks none.
        const unsigned char lead = static_cast<unsigned char>(text[i + 1]);
        if (lead == '&' || lead < 0x20 || lead == 0x7F) continue;
        return text.substr(i + 1, lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2);
    }
    return "";
}

std::vector<BoxKey> BoxKeys(const std::vector<std::string>& captions, const std::vector<std::string>& subtitles) {
    std::vector<BoxKey> keys;
    for (size_t i = 0; i < captions.size(); ++i)
        if (std::string key = AccessKey(captions[i]); !key.empty()) keys.push_back({key, int(i)});
    // A button without a key takes none from its subtitle.
    for (size_t i = 0; i < captions.size() && i < subtitles.size(); ++i)
        if (std::string key = AccessKey(subtitles[i]); !key.empty() && SubtitleMarksKey(captions[i]))
            keys.push_back({key, int(i)});
    return keys;
}

BoxIcon IconOf(BoxKind kind) {
    return kind == BoxKind::Confirmation ? BoxIcon::Question : kind == BoxKind::Error ? BoxIcon::Error : BoxIcon::None;
}

TModalResult UnshownBox(const BoxRequest& box) {
    std::fprintf(stderr, "%s: %s\n", box.Caption.c_str(), box.Text.c_str());
    return box.Kind == BoxKind::Confirmation ? mrCancel : mrOk;
}
