// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the main window, declared once: its type, its name, which
// is also its object name, and its place in the order of the Tab key. The
// list runs back to front: where two controls overlap, the later covers the
// other. A control inside a side panel follows its panel.
#pragma once

class EtchedLine;
class FitLabel;
class LinkLabel;
class ListBox;
class PickListPanel;
class PushButton;
class QCheckBox;
class QLabel;
class RememberedListPanel;
class SortedComboBox;
class TagEdit;

// Labels, lines, notices and marks take no focus.
inline constexpr int kNoTabStop = -1;

#define TAGUEUR_WINDOW_CONTROLS(CONTROL)                              \
    CONTROL(FitLabel, titleCaption, kNoTabStop)                       \
    CONTROL(FitLabel, artistCaption, kNoTabStop)                      \
    CONTROL(FitLabel, albumCaption, kNoTabStop)                       \
    CONTROL(FitLabel, yearCaption, kNoTabStop)                        \
    CONTROL(FitLabel, commentCaption, kNoTabStop)                     \
    CONTROL(FitLabel, genreCaption, kNoTabStop)                       \
    CONTROL(FitLabel, trackCaption, kNoTabStop)                       \
    CONTROL(FitLabel, fileNameLabel, kNoTabStop)                      \
    CONTROL(FitLabel, fileNameCaption, kNoTabStop)                    \
    CONTROL(FitLabel, folderCaption, kNoTabStop)                      \
    CONTROL(FitLabel, folderLabel, kNoTabStop)                        \
    CONTROL(FitLabel, genreNameLabel, kNoTabStop)                     \
    CONTROL(FitLabel, id3v2Notice, kNoTabStop)                        \
    CONTROL(QLabel, vanishedNotice, kNoTabStop)                       \
    CONTROL(LinkLabel, id3v2Link, 33)                                 \
    CONTROL(EtchedLine, topLine, kNoTabStop)                          \
    CONTROL(EtchedLine, bottomLine, kNoTabStop)                       \
    /* Beside each field that differs from the ID3v2 tag, under its fill mark. */ \
    CONTROL(QLabel, titlePlayersMark, kNoTabStop)                     \
    CONTROL(QLabel, artistPlayersMark, kNoTabStop)                    \
    CONTROL(QLabel, albumPlayersMark, kNoTabStop)                     \
    CONTROL(QLabel, yearPlayersMark, kNoTabStop)                      \
    CONTROL(QLabel, trackPlayersMark, kNoTabStop)                     \
    CONTROL(QLabel, commentPlayersMark, kNoTabStop)                   \
    CONTROL(QLabel, genrePlayersMark, kNoTabStop)                     \
    /* Beside each field that lost something when filled from the ID3v2 tag. */ \
    CONTROL(QLabel, titleMark, kNoTabStop)                            \
    CONTROL(QLabel, artistMark, kNoTabStop)                           \
    CONTROL(QLabel, albumMark, kNoTabStop)                            \
    CONTROL(QLabel, yearMark, kNoTabStop)                             \
    CONTROL(QLabel, trackMark, kNoTabStop)                            \
    CONTROL(QLabel, commentMark, kNoTabStop)                          \
    CONTROL(QLabel, genreMark, kNoTabStop)                            \
    CONTROL(PushButton, webPageButton, 31)                            \
    CONTROL(PushButton, mailButton, 32)                               \
    CONTROL(PushButton, openButton, 0)                                \
    /* Above "Ouvrir MP3", after it in the Tab order, which starts there. */ \
    CONTROL(PushButton, folderButton, 0)                              \
    CONTROL(PushButton, writeButton, 1)                               \
    CONTROL(PushButton, removeButton, 2)                              \
    CONTROL(QCheckBox, keepDateBox, 3)                                \
    /* Next in the Tab order: the same place, declared after it. */   \
    CONTROL(QCheckBox, id3v2WriteBox, 3)                              \
    CONTROL(PushButton, undoButton, 4)                                \
    CONTROL(TagEdit, titleEdit, 5)                                    \
    CONTROL(TagEdit, artistEdit, 6)                                   \
    CONTROL(TagEdit, albumEdit, 7)                                    \
    CONTROL(TagEdit, yearEdit, 8)                                     \
    CONTROL(TagEdit, trackEdit, 9)                                    \
    CONTROL(TagEdit, commentEdit, 10)                                 \
    CONTROL(TagEdit, genreEdit, 11)                                   \
    CONTROL(PushButton, genreListButton, 14)                          \
    CONTROL(PushButton, titleFromFileButton, 15)                      \
    CONTROL(PushButton, previousFileButton, 16)                       \
    CONTROL(PushButton, nextFileButton, 17)                           \
    CONTROL(PickListPanel, yearPanel, kNoTabStop)                     \
    CONTROL(ListBox, yearList, 12)                                    \
    CONTROL(RememberedListPanel, artistPanel, kNoTabStop)             \
    CONTROL(SortedComboBox, artistList, 18)                           \
    CONTROL(PushButton, addArtistButton, 19)                          \
    CONTROL(PushButton, removeArtistButton, 20)                       \
    CONTROL(PickListPanel, genrePanel, kNoTabStop)                    \
    CONTROL(ListBox, genreList, 13)                                   \
    CONTROL(PushButton, artistListButton, 21)                         \
    CONTROL(PushButton, yearListButton, 22)                           \
    CONTROL(PushButton, addAlbumButton, 23)                           \
    CONTROL(PushButton, removeAlbumButton, 24)                        \
    CONTROL(PushButton, addCommentButton, 25)                         \
    CONTROL(PushButton, removeCommentButton, 26)                      \
    CONTROL(PushButton, albumListButton, 27)                          \
    CONTROL(PushButton, commentListButton, 28)                        \
    CONTROL(RememberedListPanel, albumPanel, kNoTabStop)              \
    CONTROL(SortedComboBox, albumList, 29)                            \
    CONTROL(RememberedListPanel, commentPanel, kNoTabStop)            \
    CONTROL(SortedComboBox, commentList, 30)

struct WindowControls {
#define TAGUEUR_CONTROL_MEMBER(Type, name, tabStop) Type* name = nullptr;
    TAGUEUR_WINDOW_CONTROLS(TAGUEUR_CONTROL_MEMBER)
#undef TAGUEUR_CONTROL_MEMBER
};
