#include "platform/widgets/FieldName.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "platform/Accessible.h"

namespace platform::access {

namespace {

constexpr char kField[] = "accessibleField";

class FieldLabel : public QAccessibleWidget {
public:
    explicit FieldLabel(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString shown = static_cast<QLabel*>(widget())->text();
        switch (t) {
        case QAccessible::Name: {
            const QString field = widget()->property(kField).toString();
            return shown.isEmpty() ? field : field + QStringLiteral(": ") + shown;
        }
        case QAccessible::Value:
            return shown;
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* fieldLabels(const QString&, QObject* o) {
    auto* label = qobject_cast<QLabel*>(o);
    return label && label->property(kField).isValid() ? new FieldLabel(label) : nullptr;
}

} // namespace

void nameField(QLabel* label, const QString& field) {
    label->setProperty(kField, field);
    answerFor(label, fieldLabels);
}

} // namespace platform::access
