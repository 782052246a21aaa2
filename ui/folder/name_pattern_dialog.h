// SPDX-License-Identifier: GPL-3.0-or-later
// What the two dialogs of file-name patterns share: the pattern's field with
// the last patterns used, what keeps the pattern from being used said under
// it, the hint, the preview's table anew at each change of the pattern, a
// line of counts, and the button that acts beside "Annuler".
#pragma once

#include "file_name_pattern.h"

#include <QDialog>

#include <optional>

class NamePatternBox;
class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTableView;

class NamePatternDialog : public QDialog {
    Q_OBJECT
public:
    QString pattern() const;

protected:
    struct Texts {
        const char* name;          // the object names' start: "tags", "names"
        QString title;
        QString hint;
        QString action;            // the acting button's caption
        QString actionHint;
        QString previewName;       // the table's accessible name
        QString firstPattern;      // before any is remembered
    };
    NamePatternDialog(const Texts& texts, const QStringList& remembered, QWidget* parent);

    // Shows the preview of the pattern in the box: a derived class's
    // constructor calls it, once its model is set.
    void start(QAbstractItemModel* model);
    // The pattern, or nullopt after its problem is shown; for the names
    // to tags, the codes side by side and a repeated one are problems too.
    std::optional<FileNamePattern> parsed(const QString& text, bool forMatching);
    virtual void preview(const QString& pattern) = 0;
    void showCount(const QString& count, bool canAct);

    QPushButton* actionButton() const { return actionButton_; }

private:
    NamePatternBox* patternBox_;
    QLabel* problem_;
    QLabel* count_;
    QTableView* table_;
    QPushButton* actionButton_;
};
