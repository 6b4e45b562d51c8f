// Every message box of the menu goes through this interface, so tests can answer them.
#pragma once

#include <QString>

class QWidget;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The error box: the application title as caption, an error icon, an OK button.
    virtual void error(const QString &text) = 0;
    // A Yes/No question without an icon; true for Yes.
    virtual bool askYesNo(const QString &caption, const QString &text) = 0;
    // A plain message with an OK button and the application title as caption.
    virtual void message(const QString &text) = 0;
};

// Real message boxes, owned by the main window once it exists.
class MessageBoxDialogs : public Dialogs {
public:
    void setOwner(QWidget *window) { owner = window; }
    void error(const QString &text) override;
    bool askYesNo(const QString &caption, const QString &text) override;
    void message(const QString &text) override;

private:
    QWidget *owner = nullptr;
};

inline const QString applicationTitle = QStringLiteral("Bitrama DVD");
