#include "form1.h"

#include "cp1252.h"
#include "design_layout.h"
#include "dock_panel.h"
#include "etched_line.h"
#include "interactions.h"
#include "labels.h"
#include "open_file_dialog.h"
#include "pictures.h"
#include "push_button.h"
#include "row_height_delegate.h"
#include "sorted_combo_box.h"
#include "tag_edit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

TForm1* Form1 = nullptr;

namespace {

// The layout is drawn for the window font's text at 11 pixels (8 points at
// 96 dots per inch); everything grows with the font's actual height.
double ScaleFor(const QFont& windowFont)
{
    QFont reference = windowFont;
    reference.setPixelSize(11);
    return static_cast<double>(QFontMetrics(windowFont).height()) / QFontMetrics(reference).height();
}

QFont WindowFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    return font;
}

QFont FontOf(const QStringList& families, int pixelSize, double scale, bool bold = false)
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

void SetHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    widget->setToolTipDuration(2500);
}

} // namespace

TForm1::TForm1(Interactions& interactions, QString listFolder)
    : interactions_(interactions), listFolder_(std::move(listFolder)), scale_(ScaleFor(WindowFont()))
{
    Form1 = this;
    setFont(WindowFont());
    setWindowTitle(QStringLiteral("Lit/Modifie les Tags d'un fichier MP3. "));
    setWindowIcon(ProgramIcon());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);

    canvas_ = new QWidget;
    canvas_->setAutoFillBackground(true);
    canvas_->setBackgroundRole(QPalette::Window);
    layout_ = new DesignLayout(canvas_, kDesignClientSize, scale_, true);
    setWidget(canvas_);

    OpenDialog1 = std::make_unique<OpenFileDialog>(interactions_, this);
    createControls();
    fields_ = {edTitre, edArtiste, edAlbum, edAnnee, edCommentaire, edGenre};
    artistes_.emplace(cbArtiste, edArtiste, QStringLiteral("Artiste.txt"));
    albums_.emplace(cbAlbum, edAlbum, QStringLiteral("Album.txt"));
    commentaires_.emplace(cbCommentaire, edCommentaire, QStringLiteral("Commentaire.txt"));
    setTabOrder();
    connectHandlers();
    resize(layout_->scaled(QRect({}, kWindowSize)).size());
    btnOuvrir->setFocus();

    run([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls()
{
    DesignLayout& form = *layout_;
    const auto label = [&](const QString& text, QPoint at) {
        auto* l = new FitLabel(text, canvas_);
        form.placeFitted(l, at);
        return l;
    };
    // The field labels line up on their right edges.
    const auto fieldLabel = [&](const QString& text, int top) {
        auto* l = new FitLabel(text, canvas_);
        form.placeFittedRightAligned(l, {173, top});
        return l;
    };
    const auto button = [&](const QString& text, QRect at, const QString& hint = {}) {
        auto* b = new PushButton(text, canvas_);
        form.place(b, at);
        if (!hint.isEmpty())
            SetHint(b, hint);
        return b;
    };
    // The six small blank buttons say what they do only in their hints.
    const auto blankButton = [&](QPoint at, const QString& hint) {
        auto* b = button({}, QRect(at, QSize(18, 18)), hint);
        b->setAccessibleName(hint);
        return b;
    };
    const auto pictureButton = [&](QPoint at, const QString& hint, const QPixmap& glyph) {
        auto* b = button({}, QRect(at, QSize(48, 48)), hint);
        b->setIcon(glyph);
        b->setIconSize(glyph.size() * scale_);
        return b;
    };
    const auto field = [&](int limit, QRect at, QLabel* caption) {
        auto* e = new TagEdit(limit, canvas_);
        form.place(e, at);
        e->setAccessibleName(caption->text());
        return e;
    };
    const auto panel = [&](QColor colour, QRect at, unsigned anchors) {
        auto* p = new DockPanel(colour, canvas_);
        p->hide();
        form.place(p, at, anchors);
        return p;
    };
    const auto panelLayout = [&](DockPanel* p, QSize designSize) {
        return new DesignLayout(p, designSize, scale_, false);
    };
    const auto panelTitle = [&](DesignLayout* inside, const QString& text, QPoint at) {
        auto* l = new EmbossedLabel(text, inside->parentWidget());
        l->setFont(FontOf(kTitleFont, 13, scale_, true));
        inside->placeFitted(l, at);
        return l;
    };
    const auto listBox = [&](DesignLayout* inside, QRect at) {
        auto* l = new QListWidget(inside->parentWidget());
        l->setFont(FontOf(kListFont, 11, scale_));
        l->setUniformItemSizes(true);
        l->setItemDelegate(new RowHeightDelegate(layout_->scaled(13), l));
        inside->place(l, at, AlignBottom);
        return l;
    };
    const auto comboBox = [&](DesignLayout* inside) {
        auto* c = new SortedComboBox(layout_->scaled(14), inside->parentWidget());
        c->setFixedHeight(layout_->scaled(22));
        inside->place(c, QRect(1, 17, 218, 22), AnchorLeft | AnchorTop | AnchorBottom);
        return c;
    };
    const QColor activeCaption(153, 180, 209);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QSize rememberedPanelSize(219, 40);

    // In the order of creation, which is the stacking order from back to front.
    Label1 = fieldLabel(QStringLiteral("Titre"), 70);
    Label2 = fieldLabel(QStringLiteral("Artiste"), 121);
    Label3 = fieldLabel(QStringLiteral("Album"), 174);
    Label4 = fieldLabel(QStringLiteral("Année"), 228);
    Label5 = fieldLabel(QStringLiteral("Commentaire"), 282);
    Label6 = fieldLabel(QStringLiteral("Genre"), 333);
    LblMorceau = label({}, {86, 25});
    SetHint(LblMorceau, QStringLiteral("Cliquer pour choisir le titre"));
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
    BitBtn1 = pictureButton({240, 384}, QStringLiteral("Mises à jours"), GlobeGlyph());
    BitBtn2 = pictureButton({351, 384}, QStringLiteral("Ecrire"), EnvelopeGlyph());
    btnOuvrir = button(QStringLiteral("Ouvrir MP3"), QRect(531, 142, 75, 25));
    btnEcrire = button(QStringLiteral("Ecrire Tag"), QRect(531, 219, 75, 25));
    btnEcrire->setEnabled(false);
    edTitre = field(30, QRect(201, 62, 277, 22), Label1);
    edArtiste = field(30, QRect(201, 116, 277, 22), Label2);
    edAlbum = field(30, QRect(201, 169, 277, 22), Label3);
    edAnnee = field(4, QRect(201, 223, 42, 22), Label4);
    edCommentaire = field(30, QRect(201, 274, 277, 22), Label5);
    edGenre = field(3, QRect(201, 330, 30, 22), Label6);
    btnGenre = blankButton({180, 332}, QStringLiteral("lListe des genres"));
    btnTitre = blankButton({4, 23}, QStringLiteral("Met le titre"));

    Panel1 = panel(activeCaption, QRect(1, 56, 57, 330), AnchorsLeftTop);
    Panel1->setMaximumWidth(layout_->scaled(60));
    DesignLayout* inPanel1 = panelLayout(Panel1, {57, 330});
    Label7 = panelTitle(inPanel1, QStringLiteral("Année"), {9, 2});
    QPalette red = Label7->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label7->setPalette(red);
    LbAnnee = listBox(inPanel1, QRect(1, 16, 55, 313));

    Panel3 = panel(highlight, QRect(QPoint(338, 329), rememberedPanelSize), AnchorsAll);
    DesignLayout* inPanel3 = panelLayout(Panel3, rememberedPanelSize);
    Label11 = panelTitle(inPanel3, QStringLiteral("Artiste"), {84, 1});
    cbArtiste = comboBox(inPanel3);
    btnAjouteArtiste = button(QStringLiteral("A"), QRect(485, 109, 22, 18), QStringLiteral("Ajoute cet artiste à la liste"));
    btnSupprimeArtiste = button(QStringLiteral("S"), QRect(485, 131, 22, 18),
                                QStringLiteral("Supprime l'artiste sélectionné dans la liste"));

    Panel2 = panel(highlight, QRect(7, 111, 169, 321), AnchorsLeftTop);
    Panel2->setMaximumWidth(layout_->scaled(175));
    DesignLayout* inPanel2 = panelLayout(Panel2, {169, 321});
    Label10 = panelTitle(inPanel2, QStringLiteral("Genre"), {62, 1});
    lbGenre = listBox(inPanel2, QRect(1, 15, 167, 305));

    btnArtiste = blankButton({180, 119}, QStringLiteral("Liste des artistes"));
    btnAnnee = blankButton({180, 225}, QStringLiteral("Liste des années"));
    btnAjouteAlbum = button(QStringLiteral("A"), QRect(485, 162, 22, 18), QStringLiteral("Ajoute cet album à la liste"));
    btnSupprimeAlbum = button(QStringLiteral("S"), QRect(485, 184, 22, 18),
                              QStringLiteral("Supprime l'album sélectionné de la liste"));
    btnAjouteCommentaire = button(QStringLiteral("A"), QRect(484, 267, 22, 18),
                                  QStringLiteral("Ajoute ce commentaire à la liste"));
    btnSupprimeCommentaire = button(QStringLiteral("S"), QRect(484, 289, 22, 18),
                                    QStringLiteral("Supprime le commentaire sélectionné de la liste"));
    btnAlbum = blankButton({180, 173}, QStringLiteral("Liste des albums"));
    btnCommentaire = blankButton({180, 278}, QStringLiteral("Liste des commentaires"));

    Panel4 = panel(highlight, QRect(QPoint(274, 362), rememberedPanelSize), AnchorsAll);
    DesignLayout* inPanel4 = panelLayout(Panel4, rememberedPanelSize);
    Label12 = panelTitle(inPanel4, QStringLiteral("Album"), {90, 1});
    cbAlbum = comboBox(inPanel4);

    Panel5 = panel(highlight, QRect(QPoint(402, 307), rememberedPanelSize), AnchorsAll);
    DesignLayout* inPanel5 = panelLayout(Panel5, rememberedPanelSize);
    Label13 = panelTitle(inPanel5, QStringLiteral("Commentaire"), {71, 1});
    cbCommentaire = comboBox(inPanel5);
}

void TForm1::setTabOrder()
{
    const QWidget* const order[] = {
        btnOuvrir, btnEcrire, edTitre, edArtiste, edAlbum, edAnnee, edCommentaire, edGenre,
        LbAnnee, lbGenre, btnGenre, btnTitre, cbArtiste, btnAjouteArtiste, btnSupprimeArtiste,
        btnArtiste, btnAnnee, btnAjouteAlbum, btnSupprimeAlbum, btnAjouteCommentaire,
        btnSupprimeCommentaire, btnAlbum, btnCommentaire, cbAlbum, cbCommentaire, BitBtn1, BitBtn2};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

template <class Handler>
bool TForm1::run(Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        ShowException(interactions_, e);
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
    for (TagEdit* e : {edTitre, edArtiste, edAlbum, edAnnee, edCommentaire})
        bind(e, &TagEdit::changed, &TForm1::edTitreChange);
    bind(edGenre, &TagEdit::changed, &TForm1::edGenreChange);
    for (TagEdit* e : {edAnnee, edGenre})
        e->onKeyPress = [this](QChar& key) { run([&] { edAnneeKeyPress(key); }); };
    bind(btnTitre, &QPushButton::clicked, &TForm1::btnTitreClick);
    bind(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    bind(BitBtn2, &QPushButton::clicked, &TForm1::BitBtn2Click);

    bind(btnAnnee, &QPushButton::clicked, &TForm1::btnAnneeClick);
    bind(btnGenre, &QPushButton::clicked, &TForm1::btnGenreClick);
    // A list box reports a click on every change of its selection, by mouse
    // or keyboard, and on a press of its selected item.
    bind(LbAnnee, &QListWidget::currentRowChanged, &TForm1::LbAnneeClick);
    bind(LbAnnee, &QListWidget::pressed, &TForm1::LbAnneeClick);
    bind(lbGenre, &QListWidget::currentRowChanged, &TForm1::lbGenreClick);
    bind(lbGenre, &QListWidget::pressed, &TForm1::lbGenreClick);

    bind(btnArtiste, &QPushButton::clicked, &TForm1::btnArtisteClick);
    bind(btnAlbum, &QPushButton::clicked, &TForm1::btnAlbumClick);
    bind(btnCommentaire, &QPushButton::clicked, &TForm1::btnCommentaireClick);
    bind(cbArtiste, &QComboBox::activated, &TForm1::cbArtisteChange);
    bind(cbAlbum, &QComboBox::activated, &TForm1::cbAlbumChange);
    bind(cbCommentaire, &QComboBox::activated, &TForm1::cbCommentaireChange);
    bind(btnAjouteArtiste, &QPushButton::clicked, &TForm1::btnAjouteArtisteClick);
    bind(btnAjouteAlbum, &QPushButton::clicked, &TForm1::btnAjouteAlbumClick);
    bind(btnAjouteCommentaire, &QPushButton::clicked, &TForm1::btnAjouteCommentaireClick);
    bind(btnSupprimeArtiste, &QPushButton::clicked, &TForm1::btnSupprimeArtisteClick);
    bind(btnSupprimeAlbum, &QPushButton::clicked, &TForm1::btnSupprimeAlbumClick);
    bind(btnSupprimeCommentaire, &QPushButton::clicked, &TForm1::btnSupprimeCommentaireClick);
}

TagEdit* TForm1::edit(TagField field) const { return fields_[static_cast<std::size_t>(field)]; }

std::string TForm1::fieldText(TagField field) const { return ToCp1252(edit(field)->text()); }

void TForm1::setFieldText(TagField field, const std::string& text)
{
    edit(field)->setTextFromProgram(FromCp1252(text));
}

void TForm1::setGenreLabel(const std::string& text) { lblGenre->setText(FromCp1252(text)); }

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

void TForm1::closeEvent(QCloseEvent* event)
{
    if (run([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}
