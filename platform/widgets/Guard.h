#pragma once
// Runs one user action; an error escaping it is shown in the standard error
// box (caption "Veluma") and ends that action, and the program goes on.

#include <QWidget>
#include <exception>
#include <utility>

#include "platform/widgets/MessageBox.h"
#include "storage/ErrorText.h"

template <typename F> void guarded(QWidget* parent, F&& action) {
    try {
        std::forward<F>(action)();
    } catch (const std::exception& e) {
        platform::msgbox::error(parent, QString::fromUtf8(storage::forUser(e).c_str()));
    }
}
