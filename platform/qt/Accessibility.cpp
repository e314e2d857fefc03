#include "platform/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {
const char* const Property = "poroneka-accessible-as";

class Interface : public QAccessibleWidget {
public:
    Interface(QWidget* widget, AccessibleAs as)
        : QAccessibleWidget(widget, as == AccessibleAs::Frame     ? QAccessible::Window
                                    : as == AccessibleAs::Picture ? QAccessible::Graphic
                                                                  : QAccessible::Client),
          as_(as) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (as_ == AccessibleAs::ReadWithText) s.invisible = true;
        return s;
    }

private:
    AccessibleAs as_;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant as = object->property(Property);
    if (!as.isValid()) return nullptr;
    return new Interface(static_cast<QWidget*>(object), AccessibleAs(as.toInt()));
}
}  // namespace

void SetAccessibleAs(QWidget* widget, AccessibleAs as) {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    widget->setProperty(Property, int(as));
}
