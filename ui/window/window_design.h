// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it is drawn: every control's place, caption and hint.
// The controls themselves, the order in which they cover each other and the
// order of the Tab key are those of window_controls.h.
// Places are pixels for a window font of text height 11 at 96 dots per inch;
// the window scales them by its actual font.
#pragma once

#include "id3v2_tag.h"
#include "tag_fields.h"
#include "window_controls.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <span>

namespace design {

inline constexpr QSize kClientSize(632, 453);
// The whole window, its frame included.
inline constexpr QSize kWindowSize(640, 480);
inline constexpr const char* kWindowTitle = "Lit/Modifie les Tags d'un fichier MP3. ";

QFont windowFont();
// The font of the year and genre lists, and that of the side panels' titles,
// at the given scale.
QFont listFont(double scale);
QFont panelTitleFont(double scale);

enum class LabelStyle { Plain, Bold };
struct Label {
    FitLabel* WindowControls::*control;
    QPoint at;
    const char* text;
    LabelStyle style;
    const char* hint;
};

// Buttons without words say what they do in their hints, which also name
// them to screen readers.
struct Button {
    PushButton* WindowControls::*control;
    QRect at;
    const char* text;
    const char* hint;
};

enum class Glyph { Globe, Envelope };
struct PictureButton {
    PushButton* WindowControls::*control;
    QPoint at;
    Glyph glyph;
    const char* hint;
};

// An etched line that stretches with the window.
struct Line {
    EtchedLine* WindowControls::*control;
    QRect at;
};

// An edit box for one tag field, with its caption, whose right edges line up.
struct Field {
    TagField field;
    TagEdit* WindowControls::*control;
    QRect at;
    int limit;
    bool digitsOnly;
    FitLabel* WindowControls::*captionControl;
    const char* caption;
    int captionTop;
};
inline constexpr int kFieldCaptionsRight = 173;

// The track number (ID3v1.1), digits only, in the year's row: not one of the
// six texts, so the window wires it apart. Its caption stands just left of it.
struct TrackField {
    TagEdit* WindowControls::*control;
    QRect at;
    int limit;
    const char* hint;
    FitLabel* WindowControls::*captionControl;
    const char* caption;
    QPoint captionTopRight;
};

// A few words that wrap inside their place, empty until the window has
// something to say there.
struct Notice {
    QLabel* WindowControls::*control;
    QRect at;
};

struct CheckBox {
    QCheckBox* WindowControls::*control;
    QRect at;
    const char* text;
    const char* hint;
};

// A link in words, which the keyboard reaches too; placed by its right edge.
struct Link {
    LinkLabel* WindowControls::*control;
    QPoint topRight;
    const char* text;
    const char* hint;
};

// A small picture beside a field, hidden until it has something to say,
// which its hint says: what the field lost when filled from the ID3v2 tag,
// or what players show in its place.
struct FieldMark {
    Id3v2Text text;
    QLabel* WindowControls::*control;
    QRect at;
    // Its accessible name, which a screen reader says: which field changed.
    const char* accessibleName;
};

// A side panel, hidden at start, which its button shows and hides and the
// user may drag out of the window.
enum class PanelColour { ActiveCaption, Highlight };
struct SidePanel {
    QRect at;
    PanelColour colour;
    const char* title;
    QPoint titleAt;
    PushButton* WindowControls::*toggleButton;
    // Grows with the window in both directions, or keeps its size.
    bool stretches;
    // Asked of the title's font; its embossed drawing never shows it.
    Qt::GlobalColor titleColour = Qt::black;
};

// The years and the genres: a list in a side panel that fills a field.
enum class Picked { ItemText, RowNumber };
struct PickList {
    PickListPanel* WindowControls::*control;
    SidePanel panel;
    TagField field;
    Picked picked;
    ListBox* WindowControls::*list;
    QRect listAt;
    int maxWidth;
};

// The artists, albums and comments: a sorted drop-down list in a side panel,
// the field it fills, the file that keeps it between runs, and its two buttons.
struct RememberedList {
    RememberedListPanel* WindowControls::*control;
    SidePanel panel;
    TagField field;
    SortedComboBox* WindowControls::*list;
    const char* fileName;
    PushButton* WindowControls::*addButton;
    PushButton* WindowControls::*removeButton;
};
inline constexpr QRect kRememberedListAt(1, 17, 218, 22);

std::span<const Label> labels();
std::span<const Button> buttons();
std::span<const PictureButton> pictureButtons();
std::span<const Line> lines();
std::span<const Field> fields();
const TrackField& trackField();
std::span<const CheckBox> checkBoxes();
std::span<const Notice> notices();
std::span<const Link> links();
std::span<const FieldMark> fillMarks();
std::span<const FieldMark> playersMarks();
std::span<const PickList> pickLists();
std::span<const RememberedList> rememberedLists();

// The names of the remembered lists' files.
QStringList rememberedListFileNames();

} // namespace design
