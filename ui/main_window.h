// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window, assembled from its design: the tag fields, the
// side panels and the buttons. It shows what its editing session holds and
// tells the session what the user does.
#pragma once

#include "editing_session.h"
#include "list_folders.h"
#include "open_file_dialog.h"

#include <QScrollArea>

#include <array>
#include <functional>
#include <vector>

class DesignLayout;
class Interactions;
class QLabel;
class QPushButton;
class RememberedListPanel;
class TagEdit;

class MainWindow : public QScrollArea {
    Q_OBJECT
public:
    MainWindow(Interactions& interactions, ListFolders listFolders);
    ~MainWindow() override;

    const EditingSession& session() const { return session_; }
    double scale() const { return scale_; }

    // The open flow on a file handed to the program rather than chosen in
    // the dialog, which starts there next time.
    void openFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createLabelsLinesAndButtons();
    void createFields();
    void createSidePanels();
    void arrangeStackingAndTabOrder();
    void connectButtons();
    bool runStep(const std::function<void()>& step);
    void showSession();
    void placeOnScreen();
    template <class Widget>
    Widget* child(const char* name) const;

    Interactions& interactions_;
    const ListFolders listFolders_;
    const double scale_;
    EditingSession session_;
    QWidget* canvas_;
    DesignLayout* layout_;
    OpenFileDialog openDialog_;
    std::array<TagEdit*, kAllTagFields.size()> fields_{};
    std::vector<RememberedListPanel*> rememberedLists_;
    bool showingSession_ = false;
    bool placed_ = false;
};

// The names of the remembered lists' files.
QStringList rememberedListFileNames();
