// The program's one window: the tag fields, the side lists and the buttons.
// It shows what its editing session holds and forwards what the user does.
#pragma once

#include "editing_session.h"
#include "list_folders.h"
#include "remembered_list.h"

#include <QScrollArea>

#include <array>
#include <memory>
#include <vector>

class DesignLayout;
class DockPanel;
class EtchedLine;
class Interactions;
class ListBox;
class OpenFileDialog;
class QLabel;
class QPushButton;
class SortedComboBox;
class TagEdit;

class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    TForm1(Interactions& interactions, ListFolders listFolders);
    ~TForm1() override;

    EditingSession& session() { return session_; }
    double scale() const { return scale_; }

    // The open flow on a file handed to the program rather than chosen in
    // the dialog, which starts there next time.
    void openFile(const QString& path);
    TagEdit* edit(TagField field) const;

    QPushButton* btnOuvrir;
    std::unique_ptr<OpenFileDialog> OpenDialog1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* btnEcrire;
    TagEdit* edTitre;
    TagEdit* edArtiste;
    TagEdit* edAlbum;
    TagEdit* edAnnee;
    TagEdit* edCommentaire;
    TagEdit* edGenre;
    QLabel* LblMorceau;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* lblDossier;
    DockPanel* Panel1;
    ListBox* LbAnnee;
    DockPanel* Panel2;
    ListBox* lbGenre;
    QPushButton* btnGenre;
    QLabel* lblGenre;
    QPushButton* btnTitre;
    DockPanel* Panel3;
    SortedComboBox* cbArtiste;
    QPushButton* btnAjouteArtiste;
    QPushButton* btnSupprimeArtiste;
    QLabel* Label7;
    QLabel* Label10;
    QLabel* Label11;
    QPushButton* btnArtiste;
    QPushButton* btnAnnee;
    QPushButton* btnAjouteAlbum;
    QPushButton* btnSupprimeAlbum;
    QPushButton* btnAjouteCommentaire;
    QPushButton* btnSupprimeCommentaire;
    QPushButton* btnAlbum;
    QPushButton* btnCommentaire;
    DockPanel* Panel4;
    QLabel* Label12;
    SortedComboBox* cbAlbum;
    DockPanel* Panel5;
    QLabel* Label13;
    SortedComboBox* cbCommentaire;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    EtchedLine* Bevel1;
    EtchedLine* Bevel2;
    // Says when the file also holds an ID3v2 tag.
    QLabel* lblId3v2;

    // Start-up and shutdown.
    void FormCreate();
    void FormClose();

    // The editing flow.
    void btnOuvrirClick();
    void btnEcrireClick();
    void edTitreChange(TagField field); // the five text fields
    void edGenreChange();
    void edAnneeKeyPress(QChar& key);
    void btnTitreClick();
    void BitBtn1Click();
    void BitBtn2Click();

    // The year and genre lists.
    void btnAnneeClick();
    void btnGenreClick();
    void LbAnneeClick();
    void lbGenreClick();

    // The remembered lists.
    void btnArtisteClick();
    void btnAlbumClick();
    void btnCommentaireClick();
    void cbArtisteChange();
    void cbAlbumChange();
    void cbCommentaireChange();
    void btnAjouteArtisteClick();
    void btnAjouteAlbumClick();
    void btnAjouteCommentaireClick();
    void btnSupprimeArtisteClick();
    void btnSupprimeAlbumClick();
    void btnSupprimeCommentaireClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct SidePanel {
        DockPanel* panel;
        DesignLayout* inside;
        QLabel* title;
    };
    SidePanel createSidePanel(QColor colour, QRect at, unsigned anchors, const char* caption, QPoint titleAt);
    void createControls();
    void createFields();
    void createBlankButtons();
    void createYearAndGenreLists();
    void createRememberedLists();
    void stackControls();
    void setTabOrder();
    void connectHandlers();
    void nameControlsForScreenReaders();
    void placeOnScreen();
    void showSession();
    RememberedList& rememberedList(TagField field);

    // Runs an event handler; an exception that leaves it is shown in the
    // error box and the program goes on. False when it failed.
    template <class Handler>
    bool run(Handler&& handler);
    template <class Sender, class Signal>
    void bind(Sender* sender, Signal signal, void (TForm1::*handler)());

    Interactions& interactions_;
    const ListFolders listFolders_;
    const double scale_;
    EditingSession session_;
    QWidget* canvas_;
    DesignLayout* layout_;
    std::array<TagEdit*, kAllTagFields.size()> fields_{};
    std::vector<RememberedList> rememberedLists_;
    bool placed_ = false;
};

// The names of the remembered lists' files.
QStringList rememberedListFileNames();
