// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the main window, by its type: the design table names
// these members, the window creates them and wires them by signals.
#pragma once

class EtchedLine;
class FitLabel;
class LinkLabel;
class PickListPanel;
class PushButton;
class QCheckBox;
class QLabel;
class RememberedListPanel;
class TagEdit;

struct WindowControls {
    FitLabel* fileNameCaption = nullptr;
    FitLabel* fileNameLabel = nullptr;
    FitLabel* folderCaption = nullptr;
    FitLabel* folderLabel = nullptr;
    FitLabel* genreNameLabel = nullptr;
    FitLabel* id3v2Notice = nullptr;
    QLabel* vanishedNotice = nullptr;
    LinkLabel* id3v2Link = nullptr;

    FitLabel* titleCaption = nullptr;
    FitLabel* artistCaption = nullptr;
    FitLabel* albumCaption = nullptr;
    FitLabel* yearCaption = nullptr;
    FitLabel* commentCaption = nullptr;
    FitLabel* genreCaption = nullptr;
    FitLabel* trackCaption = nullptr;

    TagEdit* titleEdit = nullptr;
    TagEdit* artistEdit = nullptr;
    TagEdit* albumEdit = nullptr;
    TagEdit* yearEdit = nullptr;
    TagEdit* commentEdit = nullptr;
    TagEdit* genreEdit = nullptr;
    TagEdit* trackEdit = nullptr;

    EtchedLine* topLine = nullptr;
    EtchedLine* bottomLine = nullptr;

    PushButton* openButton = nullptr;
    PushButton* writeButton = nullptr;
    PushButton* removeButton = nullptr;
    PushButton* undoButton = nullptr;
    PushButton* previousFileButton = nullptr;
    PushButton* nextFileButton = nullptr;
    PushButton* titleFromFileButton = nullptr;
    PushButton* yearListButton = nullptr;
    PushButton* genreListButton = nullptr;
    PushButton* artistListButton = nullptr;
    PushButton* albumListButton = nullptr;
    PushButton* commentListButton = nullptr;
    PushButton* addArtistButton = nullptr;
    PushButton* removeArtistButton = nullptr;
    PushButton* addAlbumButton = nullptr;
    PushButton* removeAlbumButton = nullptr;
    PushButton* addCommentButton = nullptr;
    PushButton* removeCommentButton = nullptr;
    PushButton* webPageButton = nullptr;
    PushButton* mailButton = nullptr;

    QCheckBox* keepDateBox = nullptr;

    // Beside each field that lost something when filled from the ID3v2 tag.
    QLabel* titleMark = nullptr;
    QLabel* artistMark = nullptr;
    QLabel* albumMark = nullptr;
    QLabel* yearMark = nullptr;
    QLabel* commentMark = nullptr;
    QLabel* genreMark = nullptr;
    QLabel* trackMark = nullptr;

    PickListPanel* yearPanel = nullptr;
    PickListPanel* genrePanel = nullptr;
    RememberedListPanel* artistPanel = nullptr;
    RememberedListPanel* albumPanel = nullptr;
    RememberedListPanel* commentPanel = nullptr;
};
