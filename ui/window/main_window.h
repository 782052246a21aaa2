// SPDX-License-Identifier: GPL-3.0-or-later
// window: the main window, its design table, its builder, its layout and its side panels.
// The program's one window, assembled from its design: the tag fields, the
// side panels and the buttons. It shows what its editing session holds and
// tells the session what the user does.
#pragma once

#include "editing_session.h"
#include "folder_batch_flow.h"
#include "folder_neighbours.h"
#include "list_folders.h"
#include "open_file_dialog.h"
#include "user_settings.h"
#include "remembered_lists_saver.h"
#include "window_controls.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class DesignLayout;
class FolderWindow;
class Interactions;
class ListThread;
class QLabel;
class QPushButton;
class RememberedList;
class RememberedListPanel;
class TagEdit;

// A QMainWindow with no bars: screen readers know it as a window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The tags and the lists are read and written in page.
    MainWindow(Interactions& interactions, ListFolders listFolders, CodePage page);
    ~MainWindow() override;

    const EditingSession& session() const { return session_; }
    const CodePage& codePage() const { return session_.codePage(); }
    double scale() const { return scale_; }

    // The open flow on a file handed to the program rather than chosen in
    // the dialog, which starts there next time. path: the system's own, absolute.
    void openFile(const std::string& path);
    // Several files at once, in the folder window: the first file's folder,
    // with those of the files that are in it, while this window stays as it is.
    void openInFolderWindow(const std::vector<std::string>& paths);
    // Starts reading the remembered lists, each on its own thread, once.
    // The window does it just after its first paint, so that it shows at
    // once however long the lists are, and answers while they are read.
    void loadRememberedLists();
    bool rememberedListsLoading() const { return listsLoading_ > 0; }
    // Their load has started and ended.
    bool rememberedListsRead() const { return listsLoaded_ && listsLoading_ == 0; }
    // The current file's folder is to be listed, or listed again: the
    // window lists it once it has painted.
    bool neighboursListing() const { return neighbours_.isListing() || neighbours_.isPending(); }
    // The current file's ID3v2 texts are being read, on a thread, for the
    // marks of what players show.
    bool id3v2Reading() const { return id3v2Reading_; }
    // The folder window, once "Dossier…" has made it.
    FolderWindow* folderWindow() const { return folderWindow_.get(); }

signals:
    void rememberedListsLoaded();
    void neighboursListed();
    // The ID3v2 texts came in, and the marks show them.
    void id3v2Read();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectFields();
    void connectButtons();
    bool runStep(const std::function<void()>& step);
    void runFileChange(const std::function<void()>& step);
    void fillFromId3v2();
    void showSession();
    void showUndo();
    void showNeighbours();
    void moveInFolder(FolderNeighbours::Direction direction);
    void openNeighbour(FolderNeighbours::Direction direction);
    void showMarks();
    void showId3v2WriteBox();
    void readId3v2Texts();
    // A box whose choice the settings keep: set from them, then told to the
    // session and written at each toggle.
    void connectChoice(QCheckBox* box, bool checked, bool (UserSettings::*remember)(bool),
                       const std::function<void(bool)>& tellSession);
    void placeOnScreen();
    void openFolderWindow();
    void showFolderWindow(const std::string& folder, const std::vector<std::string>& only);
    FolderBatchFlow::Link folderLink();

    Interactions& interactions_;
    const ListFolders listFolders_;
    const double scale_;
    UserSettings settings_;
    // Once a run: the box's choice could not be written.
    bool settingsNotWrittenTold_ = false;
    EditingSession session_;
    QWidget* canvas_;
    DesignLayout* layout_;
    WindowControls controls_;
    OpenFileDialog openDialog_;
    std::array<TagEdit*, kAllTagFields.size()> fields_{};
    // What the last fill from the ID3v2 tag took, until the fields next take
    // what the file holds.
    std::optional<Id3v2Fill> fill_;
    std::uint64_t fillReadCount_ = 0;
    std::vector<RememberedListPanel*> rememberedLists_;
    bool listsLoaded_ = false;
    int listsLoading_ = 0;
    bool closing_ = false;
    RememberedListsSaver listsSaver_;
    bool placed_ = false;
    bool painted_ = false;
    std::array<QString, 2> neighbourHints_;
    QString id3v2WriteHint_;
    bool neighbourWaitShown_ = false;
    FolderNeighbours neighbours_;
    // The state of the file whose ID3v2 texts were last asked of the thread.
    std::optional<std::uint64_t> id3v2Asked_;
    bool id3v2Reading_ = false;
    // The last folder chosen for "Dossier…" with no file open.
    QString lastFolderChosen_;
    std::unique_ptr<FolderWindow> folderWindow_;
    // Last, so that it goes first, with the texts it holds; made at the first
    // file with an ID3v2 tag.
    std::unique_ptr<ListThread> id3v2Thread_;
};
