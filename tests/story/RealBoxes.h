#pragma once
// Answers the real Qt boxes as a player would: waits for each modal box to open, notes what
// it shows, then acts on it with real key events (Enter when nothing else is scripted).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct SeenBox {
    std::string caption;
    std::vector<std::string> labels;   // every non-empty label, in the order found
    std::vector<std::string> buttons;  // push buttons, left to right
    std::string defaultButton;
    std::string focusedButton;

    bool shows(const std::string& text) const {
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    }
};

class RealBoxes {
public:
    using Action = std::function<void(QWidget* box)>;

    RealBoxes() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start();
    }

    // The next box gets this action instead of Enter.
    void then(Action action) { script_.push_back(std::move(action)); }

    static QWidget* keyTarget(QWidget* box) {
        QWidget* focus = box->focusWidget();
        return focus ? focus : box;
    }
    static void pressEnter(QWidget* box) { QTest::keyClick(keyTarget(box), Qt::Key_Return); }
    static void pressEscape(QWidget* box) { QTest::keyClick(keyTarget(box), Qt::Key_Escape); }
    static void pressAlt(QWidget* box, Qt::Key key) { QTest::keyClick(keyTarget(box), key, Qt::AltModifier); }
    // What the window manager's close box sends.
    static void requestClose(QWidget* box) {
        if (QWindow* w = box->windowHandle())
            w->close();
        else
            box->close();
    }

    std::vector<SeenBox> seen;

private:
    void look() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible()) return;
        if (box == handled_.data()) {
            // A box our action did not close would hold the test for ever.
            if (++stuckPolls_ == 2000) {
                ADD_FAILURE() << "a box stayed open: " << box->windowTitle().toStdString();
                if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->done(QDialog::Rejected);
            }
            return;
        }
        // Keys reach a box's buttons (and its Alt shortcuts) once it is the active window.
        if (!box->isActiveWindow() && box != waiting_.data()) {
            waiting_ = box;
            waitPolls_ = 0;
            box->activateWindow();
        }
        if (!box->isActiveWindow() && ++waitPolls_ < 400) return;
        handled_ = box;
        stuckPolls_ = 0;
        seen.push_back(describe(box));
        Action action = pressEnter;
        if (!script_.empty()) {
            action = std::move(script_.front());
            script_.pop_front();
        }
        action(box);
    }

    static SeenBox describe(QWidget* box) {
        SeenBox s;
        s.caption = box->windowTitle().toStdString();
        for (QLabel* l : box->findChildren<QLabel*>())
            if (!l->text().isEmpty()) s.labels.push_back(l->text().toStdString());
        QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(), [box](QPushButton* a, QPushButton* b) {
            return a->mapTo(box, QPoint(0, 0)).x() < b->mapTo(box, QPoint(0, 0)).x();
        });
        for (QPushButton* b : buttons) {
            if (!b->isVisible()) continue;
            s.buttons.push_back(b->text().toStdString());
            if (b->isDefault()) s.defaultButton = b->text().toStdString();
            if (b->hasFocus() || box->focusWidget() == b) s.focusedButton = b->text().toStdString();
        }
        return s;
    }

    QTimer poll_;
    QPointer<QWidget> handled_;
    int stuckPolls_ = 0;
    QPointer<QWidget> waiting_;
    int waitPolls_ = 0;
    std::deque<Action> script_;
};
