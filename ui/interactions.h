// Everything the window asks of the desktop: its two modal questions, the
// error box, the beep and the opening of links. Tests put a script in its
// place.
#pragma once

#include <QString>
#include <QUrl>

#include <exception>
#include <optional>

class QWidget;

class Interactions {
public:
    virtual ~Interactions() = default;
    // The open-file dialog, starting on the last path chosen; empty when cancelled.
    virtual std::optional<QString> chooseFile(QWidget* owner, const QString& lastPath) = 0;
    // "&Oui" answers true; "&Non", Escape and the close box false.
    virtual bool askSaveTags() = 0;
    virtual void showError(const QString& message) = 0;
    virtual void beep() = 0;
    virtual void openUrl(const QUrl& url) = 0;
};

class DesktopInteractions : public Interactions {
public:
    explicit DesktopInteractions(QString applicationTitle);
    std::optional<QString> chooseFile(QWidget* owner, const QString& lastPath) override;
    bool askSaveTags() override;
    void showError(const QString& message) override;
    void beep() override;
    void openUrl(const QUrl& url) override;

private:
    QString applicationTitle_;
};

// The error box's text: a final "." unless the message is empty or ends in a
// character whose code is at most that of ".".
QString withFinalPeriod(const QString& message);

// Shows an exception's message in the error box: the core's are cp1252 bytes,
// a DesktopError's is desktop text.
void showException(Interactions& interactions, const std::exception& error);
