// SPDX-License-Identifier: GPL-3.0-or-later
// What a tag field takes of a text the user inserts, by typing, pasting,
// dropping or composing: its first line, composed, and only as much as fits
// the field's limit in bytes of the code page in force. An insertion that
// needs fitting is refused whole, which Qt undoes, and its fitted form is
// kept for the field to insert again: the user's undo steps stay intact.
#pragma once

#include "code_page.h"
#include "whole_character_fit.h"

#include <QValidator>

#include <optional>

class InsertionValidator : public QValidator {
    Q_OBJECT
public:
    InsertionValidator(int limitInBytes, const CodePage& page, QObject* parent);

public slots:
    // The field's text before the change under validation.
    void setTextBefore(const QString& text) { before_ = text; }

public:
    // A new limit holds for the next insertion; the text is left as it is.
    void setLimit(int limitInBytes) { limit_ = limitInBytes; }
    int limit() const { return limit_; }

    // A text the program sets is taken as it is, even beyond the limit.
    void setTakeAnything(bool takeAnything) { takeAnything_ = takeAnything; }

    // A text checked with the cursor at its start inserts nothing before it
    // and is never refused.
    State validate(QString& input, int& pos) const override;

    // The fitted form of the last insertion refused; nullopt when none.
    std::optional<QString> takeFittedInsertion();
    // Whether that form lost some of the insertion's first line to the
    // limit, rather than only being composed.
    bool fittedInsertionWasCut() const { return cut_; }

private:
    int limit_;
    const CodePage page_;
    QString before_;
    bool takeAnything_ = false;
    mutable std::optional<QString> fitted_;
    mutable bool cut_ = false;
};
