/*
 * Gives labels marked with a field name an accessible interface of their own. nameField stores the
 * field as a property on the label and registers a factory. The factory builds a FieldLabel only
 * for labels that carry that property, and FieldLabel reads the property and the label's text
 * afresh on every question.
 */
#include "platform/widgets/FieldName.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocument>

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
            // Field Governador with text Fulano gives "Governador: Fulano"; with no text, only
            // "Governador".
            return shown.isEmpty() ? field : field + QStringLiteral(": ") + shown;
        }
        case QAccessible::Value:
            return shown;
        case QAccessible::Description: {
            // Its tip (a party's full name) as the text it shows, not the markup that carries it.
            if (!widget()->accessibleDescription().isEmpty() || !Qt::mightBeRichText(widget()->toolTip()))
                return QAccessibleWidget::text(t);
            QTextDocument tip;
            tip.setHtml(widget()->toolTip());
            return tip.toPlainText();
        }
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
