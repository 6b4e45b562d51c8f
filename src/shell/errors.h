// Errors raised by the menu's own code. Every event handler of the window runs
// through one guard that turns them into the error box.
#pragma once

#include <QString>
#include <stdexcept>

class MenuError : public std::runtime_error {
public:
    explicit MenuError(const QString &message) : std::runtime_error(message.toStdString()), text(message) {}
    const QString &message() const { return text; }

private:
    QString text;
};
