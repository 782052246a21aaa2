// SPDX-License-Identifier: GPL-3.0-or-later
// folder: the window of a folder's MP3 files with their tags.
// The second window: a folder's MP3 files in a table, one row a file with
// its ID3v1 tag, in the folder's order until the user sorts a column. The
// folder is read on a thread, the rows coming in as they are read, then the
// marks of the files whose ID3v2 tag differs; both windows answer meanwhile.
#pragma once

#include "code_page.h"
#include "folder_edits.h"
#include "folder_batch_flow.h"
#include "folder_reader.h"
#include "folder_rename_flow.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>

class FolderEditBar;
class FolderTableModel;
struct FilledField;
class FolderBatchBar;
class Interactions;
class QDialog;
class QLabel;
class QProgressBar;
class QSortFilterProxyModel;
class QTableView;
class UserSettings;

class FolderWindow : public QWidget {
    Q_OBJECT
public:
    // settings: the main window's, which keep this window's size and columns;
    // link: what the main window does around a write or an undo.
    FolderWindow(UserSettings& settings, CodePage page, Interactions& interactions, FolderBatchFlow::Link link,
                 QWidget* parent = nullptr);
    ~FolderWindow() override;

    // The folder's files, read anew; what was shown goes. only: the names of
    // the files to show; empty, every MP3 file of the folder.
    void showFolder(const std::string& folder, const std::vector<std::string>& only = {});
    const std::string& folder() const { return reader_.folder(); }
    // Every MP3 file of the folder, not only some of them.
    bool showsWholeFolder() const { return wholeFolder_; }
    bool isReading() const { return reader_.isReading(); }
    const FolderTableModel& model() const { return *model_; }
    FolderTableModel& model() { return *model_; }
    // A write or an undo is running.
    bool isWriting() const { return flow_.isRunning(); }

signals:
    // Every row is in, with its ID3v1 tag; the marks come next.
    void tagsRead();
    // Every row and every mark is in.
    void folderRead();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FolderReader::Listener listener();
    void keepLook();
    void restoreLook();
    void showProgress();
    // The rows selected, in the order the table shows them; all of them
    // when none is and allWhenNone.
    std::vector<std::size_t> selectedRows(bool allWhenNone) const;
    void applyToSelection(const std::vector<FilledField>& filled);
    void numberTracks();
    void revertSelection();
    void askTagsFromNames();
    void askNamesFromTags();
    // What was refused, by field, in the status line.
    void sayRefused(const std::vector<std::pair<CellField, std::vector<RefusedCell>>>& refused);
    void runBatch(bool undoing);
    // "Écrire" waits for a change to write and for every row's look.
    void showWritable();

    UserSettings& settings_;
    FolderTableModel* model_;
    FolderEditBar* bar_;
    QSortFilterProxyModel* sorted_;
    QTableView* table_;
    QProgressBar* progress_;
    QLabel* status_;
    QTimer progressTimer_;
    std::size_t files_ = 0;
    std::size_t readSoFar_ = 0;
    std::size_t vanished_ = 0;
    std::size_t id3v2Files_ = 0;
    std::size_t id3v2SoFar_ = 0;
    std::size_t marked_ = 0;
    bool wholeFolder_ = true;
    FolderBatchBar* batchBar_;
    // Open over the rows it previews: it goes when they do.
    QPointer<QDialog> nameDialog_;
    FolderRenameFlow renames_;
    FolderBatchFlow flow_;
    // What "Annuler" takes back: the last step, a rename or a write.
    bool lastStepRenamed_ = false;
    FolderReader reader_;
};
