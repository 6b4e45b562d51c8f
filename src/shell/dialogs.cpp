#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A message box must never show the busy cursor that a long step may have set.
class ArrowWhileShown {
public:
    ArrowWhileShown() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileShown() { QApplication::restoreOverrideCursor(); }
    ArrowWhileShown(const ArrowWhileShown &) = delete;
    ArrowWhileShown &operator=(const ArrowWhileShown &) = delete;
};

} // namespace

void MessageBoxDialogs::error(const QString &text)
{
    ArrowWhileShown arrow;
    QMessageBox::critical(owner, applicationTitle, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::askYesNo(const QString &caption, const QString &text)
{
    ArrowWhileShown arrow;
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText); // the question may quote catalogue texts, shown as written
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::message(const QString &text)
{
    ArrowWhileShown arrow;
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, text, QMessageBox::Ok, owner);
    box.exec();
}
