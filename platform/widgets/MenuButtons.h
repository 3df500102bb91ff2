#pragma once
// The image buttons of a form's menu panel, made from a table: each named as on
// the form, placed, with its hint (its tip and its name to a screen reader) and
// its pictures, and its click running the form's handler as a user action (an
// error ends it in the error box).

#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>

#include "assets/Pictures.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/ImageButton.h"

template <typename Form> struct MenuButton {
    ImageButton** button; // receives the button
    const char* name;
    QRect geometry;
    const char* hint;
    const char* picture; // among the program's pictures, at pictureSize
    QSize pictureSize;
    void (Form::*click)();
    bool toggle = false;
    const char* disabledPicture = nullptr; // none: the picture darkened
};

template <typename Form, std::size_t N>
void makeMenuButtons(Form* form, QWidget* panel, const MenuButton<Form> (&buttons)[N]) {
    for (const MenuButton<Form>& b : buttons) {
        auto* btn = new ImageButton(assets::pictures::load(b.picture, b.pictureSize), b.toggle, panel);
        if (b.disabledPicture)
            btn->setDisabledPicture(assets::pictures::load(b.disabledPicture, b.pictureSize));
        btn->setObjectName(QString::fromLatin1(b.name));
        btn->setGeometry(b.geometry);
        btn->setHint(QString::fromUtf8(b.hint));
        *b.button = btn;
        const auto click = b.click;
        QObject::connect(btn, &QAbstractButton::clicked, form,
                         [form, click] { guarded(form, [&] { (form->*click)(); }); });
    }
}
