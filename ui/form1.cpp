#include "form1.h"

#include "design_layout.h"
#include "dock_panel.h"
#include "etched_line.h"
#include "interactions.h"
#include "labels.h"
#include "list_box.h"
#include "open_file_dialog.h"
#include "pictures.h"
#include "push_button.h"
#include "qt_text.h"
#include "row_height_delegate.h"
#include "sorted_combo_box.h"
#include "tag_edit.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace {

// The layout is drawn for the window font's text at 11 pixels (8 points at
// 96 dots per inch); everything grows with the font's actual height.
double scaleFor(const QFont& windowFont)
{
    QFont reference = windowFont;
    reference.setPixelSize(11);
    return static_cast<double>(QFontMetrics(windowFont).height()) / QFontMetrics(reference).height();
}

QFont windowFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    return font;
}

QFont fontOf(const QStringList& families, int pixelSize, double scale, bool bold = false)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(static_cast<int>(pixelSize * scale + 0.5));
    font.setBold(bold);
    return font;
}

const QStringList kListFont = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
// Fixedsys is a bitmap font of 8 x 15 pixels a character; bold Liberation
// Mono at 13 pixels comes close.
const QStringList kTitleFont = {QStringLiteral("Fixedsys"), QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")};

constexpr QSize kDesignClientSize(632, 453);
constexpr QSize kWindowSize(640, 480);
const QColor kActiveCaption(153, 180, 209);

void setHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    widget->setToolTipDuration(2500);
}

// The six tag fields with their labels, whose right edges line up.
struct FieldRow {
    TagEdit* TForm1::*edit;
    QLabel* TForm1::*label;
    TagField field;
    const char* caption;
    int labelTop;
    QRect at;
    int limit;
};
const FieldRow kFieldRows[] = {
    {&TForm1::edTitre, &TForm1::Label1, TagField::Title, "Titre", 70, {201, 62, 277, 22}, 30},
    {&TForm1::edArtiste, &TForm1::Label2, TagField::Artist, "Artiste", 121, {201, 116, 277, 22}, 30},
    {&TForm1::edAlbum, &TForm1::Label3, TagField::Album, "Album", 174, {201, 169, 277, 22}, 30},
    {&TForm1::edAnnee, &TForm1::Label4, TagField::Year, "Année", 228, {201, 223, 42, 22}, 4},
    {&TForm1::edCommentaire, &TForm1::Label5, TagField::Comment, "Commentaire", 282, {201, 274, 277, 22}, 30},
    {&TForm1::edGenre, &TForm1::Label6, TagField::Genre, "Genre", 333, {201, 330, 30, 22}, 3},
};
constexpr int kFieldLabelsRight = 173;

// The six small blank buttons, which say what they do only in their hints.
struct BlankButton {
    QPushButton* TForm1::*button;
    QPoint at;
    const char* hint;
    void (TForm1::*click)();
};
const BlankButton kBlankButtons[] = {
    {&TForm1::btnGenre, {180, 332}, "lListe des genres", &TForm1::btnGenreClick},
    {&TForm1::btnTitre, {4, 23}, "Met le titre", &TForm1::btnTitreClick},
    {&TForm1::btnArtiste, {180, 119}, "Liste des artistes", &TForm1::btnArtisteClick},
    {&TForm1::btnAnnee, {180, 225}, "Liste des années", &TForm1::btnAnneeClick},
    {&TForm1::btnAlbum, {180, 173}, "Liste des albums", &TForm1::btnAlbumClick},
    {&TForm1::btnCommentaire, {180, 278}, "Liste des commentaires", &TForm1::btnCommentaireClick},
};

// The year and genre lists, each alone in its panel.
enum class PanelColour { ActiveCaption, Selection };
struct PickListPanel {
    DockPanel* TForm1::*panel;
    PanelColour colour;
    QLabel* TForm1::*title;
    ListBox* TForm1::*list;
    QRect panelAt;
    int maxWidth;
    const char* caption;
    QPoint titleAt;
    QRect listAt;
    void (TForm1::*click)();
};
const PickListPanel kPickListPanels[] = {
    {&TForm1::Panel1, PanelColour::ActiveCaption, &TForm1::Label7, &TForm1::LbAnnee, {1, 56, 57, 330}, 60, "Année", {9, 2},
     {1, 16, 55, 313}, &TForm1::LbAnneeClick},
    {&TForm1::Panel2, PanelColour::Selection, &TForm1::Label10, &TForm1::lbGenre, {7, 111, 169, 321}, 175, "Genre", {62, 1},
     {1, 15, 167, 305}, &TForm1::lbGenreClick},
};

// The lists of artists, albums and comments: a drop-down list in a panel,
// the field it fills, the file that keeps it, and its two buttons.
struct RememberedListRow {
    DockPanel* TForm1::*panel;
    QLabel* TForm1::*title;
    SortedComboBox* TForm1::*list;
    QPushButton* TForm1::*addButton;
    QPushButton* TForm1::*removeButton;
    TagField field;
    const char* fileName;
    QPoint panelAt;
    const char* caption;
    QPoint titleAt;
    QPoint addAt;
    const char* addHint;
    const char* removeHint;
    void (TForm1::*pick)();
    void (TForm1::*add)();
    void (TForm1::*remove)();
};
const RememberedListRow kRememberedLists[] = {
    {&TForm1::Panel3, &TForm1::Label11, &TForm1::cbArtiste, &TForm1::btnAjouteArtiste, &TForm1::btnSupprimeArtiste,
     TagField::Artist, "Artiste.txt", {338, 329}, "Artiste", {84, 1}, {485, 109}, "Ajoute cet artiste à la liste",
     "Supprime l'artiste sélectionné dans la liste", &TForm1::cbArtisteChange, &TForm1::btnAjouteArtisteClick,
     &TForm1::btnSupprimeArtisteClick},
    {&TForm1::Panel4, &TForm1::Label12, &TForm1::cbAlbum, &TForm1::btnAjouteAlbum, &TForm1::btnSupprimeAlbum,
     TagField::Album, "Album.txt", {274, 362}, "Album", {90, 1}, {485, 162}, "Ajoute cet album à la liste",
     "Supprime l'album sélectionné de la liste", &TForm1::cbAlbumChange, &TForm1::btnAjouteAlbumClick,
     &TForm1::btnSupprimeAlbumClick},
    {&TForm1::Panel5, &TForm1::Label13, &TForm1::cbCommentaire, &TForm1::btnAjouteCommentaire,
     &TForm1::btnSupprimeCommentaire, TagField::Comment, "Commentaire.txt", {402, 307}, "Commentaire", {71, 1},
     {484, 267}, "Ajoute ce commentaire à la liste", "Supprime le commentaire sélectionné de la liste",
     &TForm1::cbCommentaireChange, &TForm1::btnAjouteCommentaireClick, &TForm1::btnSupprimeCommentaireClick},
};
constexpr QSize kRememberedPanelSize(219, 40);
constexpr QSize kAddRemoveButtonSize(22, 18);
constexpr int kRemoveButtonBelowAdd = 22;

// The window is a scroll area, which screen readers would take for a filler:
// it is told to them as the window it is.
QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(TForm1::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

TForm1::TForm1(Interactions& interactions, ListFolders listFolders)
    : interactions_(interactions),
      listFolders_(std::move(listFolders)),
      scale_(scaleFor(windowFont())),
      session_([&interactions] { return interactions.askSaveTags(); })
{
    static const bool accessibleAsWindow = (QAccessible::installFactory(mainWindowAccessible), true);
    Q_UNUSED(accessibleAsWindow);
    setFont(windowFont());
    setWindowTitle(QStringLiteral("Lit/Modifie les Tags d'un fichier MP3. "));
    setWindowIcon(programIcon());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);

    canvas_ = new QWidget;
    canvas_->setAutoFillBackground(true);
    canvas_->setBackgroundRole(QPalette::Window);
    layout_ = new DesignLayout(canvas_, kDesignClientSize, scale_, true);
    setWidget(canvas_);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);

    OpenDialog1 = std::make_unique<OpenFileDialog>(interactions_, this);
    createControls();
    stackControls();
    setTabOrder();
    connectHandlers();
    nameControlsForScreenReaders();
    session_.onChanged = [this] { showSession(); };
    resize(layout_->scaled(QRect({}, kWindowSize)).size());
    btnOuvrir->setFocus();

    run([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

QStringList rememberedListFileNames()
{
    QStringList names;
    for (const RememberedListRow& row : kRememberedLists)
        names << QString::fromUtf8(row.fileName);
    return names;
}

void TForm1::createControls()
{
    DesignLayout& form = *layout_;
    const auto label = [&](const QString& text, QPoint at) {
        auto* l = new FitLabel(text, canvas_);
        form.placeFitted(l, at);
        return l;
    };
    const auto button = [&](const QString& text, QRect at) {
        auto* b = new PushButton(text, canvas_);
        form.place(b, at);
        return b;
    };
    const auto pictureButton = [&](QPoint at, const QString& hint, const QPixmap& glyph) {
        auto* b = button({}, QRect(at, QSize(48, 48)));
        setHint(b, hint);
        b->setIcon(glyph);
        b->setIconSize(glyph.size() * scale_);
        return b;
    };

    LblMorceau = label({}, {86, 25});
    setHint(LblMorceau, QStringLiteral("Cliquer pour choisir le titre"));
    Label8 = label(QStringLiteral("Morceau :"), {26, 25});
    Label9 = label(QStringLiteral("Dossier : "), {5, 7});
    for (QLabel* bold : {Label8, Label9}) {
        QFont f = bold->font();
        f.setBold(true);
        bold->setFont(f);
    }
    lblDossier = label({}, {57, 7});
    lblGenre = label({}, {234, 333});
    Bevel1 = new EtchedLine(canvas_);
    form.place(Bevel1, QRect(-8, 48, 639, 9), AnchorLeft | AnchorTop | AnchorRight);
    Bevel2 = new EtchedLine(canvas_);
    form.place(Bevel2, QRect(-7, 368, 639, 9), AnchorLeft | AnchorTop | AnchorRight);
    BitBtn1 = pictureButton({240, 384}, QStringLiteral("Mises à jours"), globeGlyph());
    BitBtn2 = pictureButton({351, 384}, QStringLiteral("Ecrire"), envelopeGlyph());
    lblId3v2 = label({}, {8, 436});
    btnOuvrir = button(QStringLiteral("Ouvrir MP3"), QRect(531, 142, 75, 25));
    btnEcrire = button(QStringLiteral("Ecrire Tag"), QRect(531, 219, 75, 25));
    btnEcrire->setEnabled(false);
    createFields();
    createBlankButtons();
    createYearAndGenreLists();
    createRememberedLists();
}

void TForm1::createFields()
{
    for (const FieldRow& row : kFieldRows) {
        auto* caption = new FitLabel(QString::fromUtf8(row.caption), canvas_);
        layout_->placeFittedRightAligned(caption, {kFieldLabelsRight, row.labelTop});
        auto* e = new TagEdit(row.limit, canvas_);
        layout_->place(e, row.at);
        caption->setBuddy(e);
        this->*row.label = caption;
        this->*row.edit = e;
        fields_[static_cast<std::size_t>(row.field)] = e;
    }
}

void TForm1::createBlankButtons()
{
    for (const BlankButton& row : kBlankButtons) {
        auto* b = new PushButton({}, canvas_);
        layout_->place(b, QRect(row.at, QSize(18, 18)));
        setHint(b, QString::fromUtf8(row.hint));
        this->*row.button = b;
    }
}

// A hidden side panel with its embossed title and the layout of its inside.
TForm1::SidePanel TForm1::createSidePanel(QColor colour, QRect at, unsigned anchors, const char* caption,
                                          QPoint titleAt)
{
    auto* panel = new DockPanel(colour, canvas_);
    panel->hide();
    layout_->place(panel, at, anchors);
    auto* inside = new DesignLayout(panel, at.size(), scale_, false);
    auto* title = new EmbossedLabel(QString::fromUtf8(caption), panel);
    title->setFont(fontOf(kTitleFont, 13, scale_, true));
    inside->placeFitted(title, titleAt);
    return {panel, inside, title};
}

void TForm1::createYearAndGenreLists()
{
    for (const PickListPanel& row : kPickListPanels) {
        const QColor colour =
            row.colour == PanelColour::ActiveCaption ? kActiveCaption : palette().color(QPalette::Highlight);
        const SidePanel side = createSidePanel(colour, row.panelAt, AnchorsLeftTop, row.caption, row.titleAt);
        DockPanel* panel = side.panel;
        DesignLayout* inside = side.inside;
        panel->setMaximumWidth(layout_->scaled(row.maxWidth));
        auto* list = new ListBox(panel);
        list->setFont(fontOf(kListFont, 11, scale_));
        list->setUniformItemSizes(true);
        list->setItemDelegate(new RowHeightDelegate(layout_->scaled(13), list));
        inside->place(list, row.listAt, AlignBottom);
        this->*row.panel = panel;
        this->*row.title = side.title;
        this->*row.list = list;
    }
    // The year panel's title asks for red, which its embossed drawing never shows.
    QPalette red = Label7->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label7->setPalette(red);
}

void TForm1::createRememberedLists()
{
    for (const RememberedListRow& row : kRememberedLists) {
        const SidePanel side = createSidePanel(palette().color(QPalette::Highlight),
                                               QRect(row.panelAt, kRememberedPanelSize), AnchorsAll, row.caption,
                                               row.titleAt);
        auto* list = new SortedComboBox(layout_->scaled(14), side.panel);
        list->setFixedHeight(layout_->scaled(22));
        side.inside->place(list, QRect(1, 17, 218, 22), AnchorLeft | AnchorTop | AnchorBottom);
        const auto smallButton = [&](const char* text, QPoint at, const char* hint) {
            auto* b = new PushButton(QString::fromUtf8(text), canvas_);
            layout_->place(b, QRect(at, kAddRemoveButtonSize));
            setHint(b, QString::fromUtf8(hint));
            return b;
        };
        this->*row.panel = side.panel;
        this->*row.title = side.title;
        this->*row.list = list;
        this->*row.addButton = smallButton("A", row.addAt, row.addHint);
        this->*row.removeButton = smallButton("S", row.addAt + QPoint(0, kRemoveButtonBelowAdd), row.removeHint);
        rememberedLists_.emplace_back(list, session_, row.field, QString::fromUtf8(row.fileName));
    }
}

// Back to front: where two controls overlap, the later one covers the other.
void TForm1::stackControls()
{
    QWidget* const order[] = {
        Label1, Label2, Label3, Label4, Label5, Label6, LblMorceau, Label8, Label9, lblDossier, lblGenre,
        lblId3v2, Bevel1, Bevel2, BitBtn1, BitBtn2, btnOuvrir, btnEcrire, edTitre, edArtiste, edAlbum, edAnnee,
        edCommentaire, edGenre, btnGenre, btnTitre, Panel1, Panel3, btnAjouteArtiste, btnSupprimeArtiste,
        Panel2, btnArtiste, btnAnnee, btnAjouteAlbum, btnSupprimeAlbum, btnAjouteCommentaire,
        btnSupprimeCommentaire, btnAlbum, btnCommentaire, Panel4, Panel5};
    for (QWidget* w : order)
        w->raise();
}

void TForm1::setTabOrder()
{
    QWidget* const order[] = {
        btnOuvrir, btnEcrire, edTitre, edArtiste, edAlbum, edAnnee, edCommentaire, edGenre,
        LbAnnee, lbGenre, btnGenre, btnTitre, cbArtiste, btnAjouteArtiste, btnSupprimeArtiste,
        btnArtiste, btnAnnee, btnAjouteAlbum, btnSupprimeAlbum, btnAjouteCommentaire,
        btnSupprimeCommentaire, btnAlbum, btnCommentaire, cbAlbum, cbCommentaire, BitBtn1, BitBtn2};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

template <class Handler>
bool TForm1::run(Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        showException(interactions_, e);
        return false;
    }
}

template <class Sender, class Signal>
void TForm1::bind(Sender* sender, Signal signal, void (TForm1::*handler)())
{
    connect(sender, signal, this, [this, handler] { run([this, handler] { (this->*handler)(); }); });
}

void TForm1::connectHandlers()
{
    bind(btnOuvrir, &QPushButton::clicked, &TForm1::btnOuvrirClick);
    bind(btnEcrire, &QPushButton::clicked, &TForm1::btnEcrireClick);
    // The keys of the two buttons; clicking a disabled button does nothing.
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, btnOuvrir, &QPushButton::click);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, btnEcrire, &QPushButton::click);
    for (const FieldRow& row : kFieldRows) {
        TagEdit* e = this->*row.edit;
        if (row.field == TagField::Genre)
            bind(e, &TagEdit::changed, &TForm1::edGenreChange);
        else
            connect(e, &TagEdit::changed, this, [this, field = row.field] { run([&] { edTitreChange(field); }); });
    }
    for (TagEdit* e : {edAnnee, edGenre})
        e->onKeyPress = [this](QChar& key) { run([&] { edAnneeKeyPress(key); }); };
    bind(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    bind(BitBtn2, &QPushButton::clicked, &TForm1::BitBtn2Click);
    for (const BlankButton& row : kBlankButtons)
        bind(this->*row.button, &QPushButton::clicked, row.click);
    for (const PickListPanel& row : kPickListPanels)
        bind(this->*row.list, &ListBox::clicked, row.click);
    for (const RememberedListRow& row : kRememberedLists) {
        bind(this->*row.list, &QComboBox::activated, row.pick);
        bind(this->*row.addButton, &QPushButton::clicked, row.add);
        bind(this->*row.removeButton, &QPushButton::clicked, row.remove);
    }
}

// A listener hears each control by what a sighted user reads beside it: a
// field by its label, a list by its panel's title, a button without words by
// its hint.
void TForm1::nameControlsForScreenReaders()
{
    for (const FieldRow& row : kFieldRows)
        (this->*row.edit)->setAccessibleName((this->*row.label)->text());
    for (const PickListPanel& row : kPickListPanels)
        (this->*row.list)->setAccessibleName((this->*row.title)->text());
    for (const RememberedListRow& row : kRememberedLists)
        (this->*row.list)->setAccessibleName((this->*row.title)->text());
    for (QPushButton* b : {btnGenre, btnTitre, btnArtiste, btnAnnee, btnAlbum, btnCommentaire, btnAjouteArtiste,
                           btnSupprimeArtiste, btnAjouteAlbum, btnSupprimeAlbum, btnAjouteCommentaire,
                           btnSupprimeCommentaire, BitBtn1, BitBtn2})
        b->setAccessibleName(b->toolTip());
}

TagEdit* TForm1::edit(TagField field) const { return fields_[static_cast<std::size_t>(field)]; }

RememberedList& TForm1::rememberedList(TagField field)
{
    return *std::find_if(rememberedLists_.begin(), rememberedLists_.end(),
                         [field](const RememberedList& list) { return list.field() == field; });
}

void TForm1::showSession()
{
    for (const TagField field : kAllTagFields)
        edit(field)->setTextFromProgram(fromCp1252(session_.text(field)));
    lblGenre->setText(fromCp1252(session_.genreLabel()));
    lblDossier->setText(fromUtf8Path(session_.folderPart()));
    LblMorceau->setText(fromUtf8Path(session_.fileNamePart()));
    btnEcrire->setEnabled(session_.canWrite());
    lblId3v2->setText(session_.hasId3v2()
                          ? QStringLiteral("Ce fichier a aussi un tag ID3v2, que la plupart des lecteurs affichent à la place de celui-ci.")
                          : QString());
}

// 640 x 480 with the frame, in the middle of the screen.
void TForm1::placeOnScreen()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(layout_->scaled(QRect({}, kWindowSize)).size() - frame);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        placeOnScreen();
    }
    QScrollArea::showEvent(event);
}

namespace {

// A file dropped on the window is one local file, or nothing the window takes.
std::optional<QString> droppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return std::nullopt;
    return urls.constFirst().toLocalFile();
}

} // namespace

void TForm1::openFile(const QString& path)
{
    run([&] {
        session_.open([&]() -> std::optional<std::string> {
            OpenDialog1->setFileName(path);
            return toUtf8Path(OpenDialog1->fileName());
        });
    });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

// Anything else shows the refused cursor.
void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The open flow may ask its question: it runs once the drop is over.
void TForm1::dropEvent(QDropEvent* event)
{
    const std::optional<QString> file = droppedFile(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QMetaObject::invokeMethod(this, [this, path = *file] { openFile(path); }, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (run([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}
