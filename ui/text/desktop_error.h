// SPDX-License-Identifier: GPL-3.0-or-later
// A failure of the window's own file work, whose message is desktop text
// already: a path in it keeps every character the system gives it.
#pragma once

#include <QString>

#include <stdexcept>

class DesktopError : public std::runtime_error {
public:
    explicit DesktopError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
