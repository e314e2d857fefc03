// make-assets <assets folder> [--preview <folder>]
// Draws the pictures, the icon and the data files of the piece into the assets folder:
// cg/*.bmp, dat/name.dat, dat/my.dat, poroneka.ico, poroneka.png. The same bytes every run.
// With --preview it also writes enlarged PNG views for looking at the pictures.
#include "Formats.h"
#include "NameTable.h"
#include "Pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

// The name serves twice: as the file stem under cg and as the key the previews look up. It has to
// be unique, because the lookup returns the first match.
struct Picture {
    std::string name;
    QImage image;
};

// "a" and 3 give "a3". (Built by appending: g++ 12 warns falsely on "a" + std::string.)
std::string numbered(char letter, int i)
{
    // The digit is made by adding to '0', so i has to stay within 0 to 9; 10 would give a colon.
    std::string name(1, letter);
    name += char('0' + i);
    return name;
}

// mkpath also creates missing parents and succeeds on a folder that already exists, so a repeated
// run passes.
void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create the folder " + path.toStdString());
}

void savePng(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The fast transformation takes the nearest pixel without blending, so at factor 3 each source
// pixel becomes a flat 3 x 3 block.
QImage enlarged(const QImage& image, int factor)
{
    return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// Both images need the same height: the canvas takes the left one's and is not filled before
// drawing.
QImage sideBySide(const QImage& left, const QImage& right)
{
    QImage both(left.width() + right.width(), left.height(), QImage::Format_RGB32);
    QPainter p(&both);
    p.drawImage(0, 0, left);
    p.drawImage(left.width(), 0, right);
    return both;
}

// The zoomed crop the screen shows now and then: (30,30)-(120,170) stretched to 150 x 200.
QImage zoomed(const QImage& image)
{
    return image.copy(30, 30, 90, 140).scaled(150, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void writePreviews(const std::vector<Picture>& pictures, const QString& folder)
{
    makeFolder(folder);
    // Returns the image by value, which is cheap because QImage shares its pixels. A missing name
    // means the names used here and the list built in run no longer agree.
    auto find = [&](const std::string& name) {
        for (const Picture& p : pictures)
            if (p.name == name)
                return p.image;
        throw std::logic_error("no picture " + name);
    };
    for (const Picture& p : pictures) {
        const QString base = folder + "/" + QString::fromStdString(p.name);
        savePng(enlarged(p.image, 3), base + "-x3.png");
        savePng(sideBySide(p.image, zoomed(p.image)), base + "-zoom.png");
    }
    savePng(enlarged(sideBySide(find("title"), find("title")), 2), folder + "/title-title.png");
    for (int i = 1; i <= 5; ++i)
        savePng(enlarged(sideBySide(find(numbered('a', i)), find(numbered('b', i))), 2),
                folder + "/" + QString::fromStdString(numbered('a', i)) + "-" + QString::fromStdString(numbered('b', i))
                    + ".png");
    // Six columns by two rows, 900 x 400: the title fills both rows of column 0, and column i
    // holds a over b, so a3 starts at x = 450 with b3 below it.
    QImage sheet(150 * 6, 400, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    for (int i = 0; i < 6; ++i) {
        p.drawImage(150 * i, 0, i == 0 ? find("title") : find(numbered('a', i)));
        p.drawImage(150 * i, 200, i == 0 ? find("title") : find(numbered('b', i)));
    }
    p.end();
    savePng(sheet, folder + "/sheet.png");
}

void run(const QString& assets, const QString& preview)
{
    // Checked before any drawing, because Qt silently substitutes another font for a missing one
    // and the title's lettering would change.
    if (!QFontDatabase::families().contains(QStringLiteral("IPAPGothic")))
        throw std::runtime_error("the font IPAPGothic is not installed (Debian: fonts-ipafont-gothic)");

    // Every cg picture is drawn before the first folder is made, so an exception while drawing
    // them leaves the disk untouched.
    std::vector<Picture> pictures;
    pictures.push_back({"title", art::titlePicture()});
    for (int i = 1; i <= 5; ++i)
        pictures.push_back({numbered('a', i), art::skyPicture(i)});
    for (int i = 1; i <= 5; ++i)
        pictures.push_back({numbered('b', i), art::swallowtailPicture(i)});

    makeFolder(assets + "/cg");
    makeFolder(assets + "/dat");
    for (const Picture& p : pictures)
        writeFile((assets + "/cg/").toStdString() + p.name + ".bmp", bmpBytes(p.image));
    writeFile((assets + "/dat/name.dat").toStdString(), nameTableBytes());
    writeFile((assets + "/dat/my.dat").toStdString(), std::string("0\r\n"));

    const QImage icon = art::iconPicture();
    writeFile((assets + "/poroneka.ico").toStdString(), icoBytes(icon, art::iconPalette()));
    savePng(quantised(icon, art::iconPalette()), assets + "/poroneka.png");

    // Previews come last, so a failure here leaves the finished assets in place. The icon view
    // relies on writePreviews having created the folder.
    if (!preview.isEmpty()) {
        writePreviews(pictures, preview);
        savePng(enlarged(quantised(icon, art::iconPalette()), 8), preview + "/icon-x8.png");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // No display is needed: fonts and painting work on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to follow the platform setting, which is read during construction, and precede run,
    // since the font database needs a live application.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString assets, preview;
    for (int i = 1; i < args.size(); ++i) {
        // A trailing --preview without a folder, an unknown option or a second assets folder
        // reaches the last branch, which clears assets and so leads to the usage text.
        if (args[i] == "--preview" && i + 1 < args.size())
            preview = args[++i];
        else if (assets.isEmpty() && !args[i].startsWith("--"))
            assets = args[i];
        else {
            assets.clear();
            break;
        }
    }
    if (assets.isEmpty()) {
        std::fprintf(stderr, "usage: make-assets <assets folder> [--preview <folder>]\n");
        return 2;
    }
    try {
        run(assets, preview);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
