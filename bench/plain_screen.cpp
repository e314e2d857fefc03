// The yardstick for the running piece: a plain Qt 6 Widgets program doing the same screen work
// the ordinary way. A fixed 300 x 270 window with four push buttons, a 300 x 200 off-screen
// image and a 15 ms timer; even ticks fill the image black, odd ticks copy the two half
// pictures (or, one tick in five, zoom into one half); every tick ends with repaint().
// A press makes the next blank tick white, as the piece's reaction does.
// Usage: bench_plain_screen [picture.bmp]   (default: the title picture beside the sources)
// With PORONEKA_PRESENT_LOG set it writes "<ms since start> <picture paints so far>" to stderr
// every 200 ms, as the piece does, so the measuring script reads both the same way.
#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Picture : public QWidget {
public:
    Picture(const QImage* image, QWidget* parent) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, *image_);
        ++paints_;
        if (log_) {
            const qint64 now = clock_.elapsed();
            if (now - lastLog_ >= 200) {
                lastLog_ = now;
                std::fprintf(stderr, "%lld %lld\n", static_cast<long long>(now), paints_);
            }
        }
    }

private:
    const QImage* image_;
    long long paints_ = 0;
    bool log_ = qEnvironmentVariableIsSet("PORONEKA_PRESENT_LOG");
    QElapsedTimer clock_ = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    qint64 lastLog_ = -1000;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(PORONEKA_ASSETS_DIR "cg/title.bmp");
    const QImage left = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (left.isNull()) {
        std::fprintf(stderr, "bench_plain_screen: cannot read the picture %s\n", qPrintable(file));
        return 1;
    }
    const QImage right = left;

    QWidget window;
    window.setWindowTitle(QStringLiteral("plain"));
    window.setFixedSize(300, 270);
    QImage screen(300, 200, QImage::Format_RGB32);
    screen.fill(Qt::white);
    auto* picture = new Picture(&screen, &window);
    picture->setGeometry(0, 0, 300, 200);

    bool pressed = false;
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    window.setFont(font);
    const char* captions[] = {"求める", "求める", "与える", "与える"};
    const QRect places[] = {{4, 204, 145, 33}, {152, 204, 145, 33}, {152, 236, 145, 33}, {4, 236, 145, 33}};
    QPushButton* first = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), &window);
        button->setGeometry(places[i]);
        QObject::connect(button, &QPushButton::clicked, [&pressed] { pressed = true; });
        if (!first) first = button;
    }

    int frame = 0;
    QRandomGenerator random(12345);
    QTimer timer;
    timer.setInterval(15);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        frame = (frame + 1) % 100;
        if (frame % 2 == 0) {
            screen.fill(pressed ? Qt::white : Qt::black);
            pressed = false;
        } else {
            QPainter painter(&screen);
            if (random.bounded(5) != 0) {
                painter.drawImage(QRect(0, 0, 150, 200), left, QRect(0, 0, 150, 200));
                painter.drawImage(QRect(150, 0, 150, 200), right, QRect(0, 0, 150, 200));
            } else {
                const int side = random.bounded(2);
                const int b = random.bounded(30), r = random.bounded(30), t = random.bounded(30), l = random.bounded(30);
                const QRect source(30 + l, 30 + t, 90 - r - l, 140 - b - t);
                painter.drawImage(side == 0 ? QRect(0, 0, 150, 200) : QRect(150, 0, 150, 200), side == 0 ? left : right,
                                  source);
            }
        }
        picture->repaint();
    });
    timer.start();
    window.show();
    first->setFocus();  // Space presses it, as in the piece
    return app.exec();
}
