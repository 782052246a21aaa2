// SPDX-License-Identifier: GPL-3.0-or-later
// The folder window's row of buttons for the batch: "Écrire" (Ctrl+S), which
// writes every changed file, "Arrêter", which stops it between two files,
// "Annuler", which takes the last write back, and the progress bar of the
// step running. It says what the user pressed; the window runs the step.
#pragma once

#include <QWidget>

#include <cstddef>
#include <vector>

class QProgressBar;
class QPushButton;

class FolderBatchBar : public QWidget {
    Q_OBJECT
public:
    explicit FolderBatchBar(QWidget* parent = nullptr);

    // While a step runs only "Arrêter" can be pressed; undoing: the bar
    // names the undo rather than the write.
    void showRunning(bool running, bool undoing = false);
    void showProgress(std::size_t done, std::size_t total);
    void showUndoable(bool undoable);
    // Some row has changes not yet written, and the rows are all in.
    void showWritable(bool writable);
    std::vector<QWidget*> tabOrder() const;

signals:
    void writeAsked();
    void stopAsked();
    void undoAsked();

private:
    QPushButton* write_;
    QPushButton* stop_;
    QPushButton* undo_;
    QProgressBar* progress_;
    bool undoable_ = false;
    bool writable_ = false;
    bool running_ = false;
};
