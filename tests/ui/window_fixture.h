// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window for each test, with its lists in a temporary folder and
// a script in place of the desktop; the window's controls found by their
// object names.
#pragma once

#include "etched_line.h"
#include "fit_label.h"
#include "link_label.h"
#include "list_box.h"
#include "made_files.h"
#include "main_window.h"
#include "pick_list_panel.h"
#include "push_button.h"
#include "qt_text.h"
#include "remembered_list_panel.h"
#include "scripted_interactions.h"
#include "sorted_combo_box.h"
#include "tag_bytes.h"
#include "tag_edit.h"
#include "window_controls.h"

#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <optional>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The controls of one window, as a test reaches them.
// Until the window has read its lists, as a user waits for the drop-downs.
inline void waitForLists(MainWindow& window)
{
    QSignalSpy loaded(&window, &MainWindow::rememberedListsLoaded);
    if (window.rememberedListsLoading())
        QVERIFY(loaded.wait(30000));
}

// Until the window has listed the current file's folder, as a user waits
// for the previous and next buttons.
inline void waitForNeighbours(MainWindow& window)
{
    QSignalSpy listed(&window, &MainWindow::neighboursListed);
    if (window.neighboursListing())
        QVERIFY(listed.wait(30000));
}

// The window's places are drawn for Arial's widths, which Liberation Sans
// shares (Wine's offscreen fallback is twice as wide): why a test of the
// places cannot hold with this window's font; nullopt when it can.
inline std::optional<QString> notArialWidths(const QWidget& window)
{
    const QString family = QFontInfo(window.font()).family();
    if (family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"))
        return std::nullopt;
    return QStringLiteral("the window's font is %1, not Arial's widths").arg(family);
}

// The object names of every control the window declares.
inline QStringList declaredControlNames()
{
    QStringList names;
#define TAGUEUR_CONTROL_NAME(Type, name, tabStop) names << QStringLiteral(#name);
    TAGUEUR_WINDOW_CONTROLS(TAGUEUR_CONTROL_NAME)
#undef TAGUEUR_CONTROL_NAME
    return names;
}

class WindowView {
public:
    explicit WindowView(MainWindow& shown) : window(shown) {}
    MainWindow& window;

    template <class Widget = QWidget>
    Widget* find(const char* name) const
    {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }

#define TAGUEUR_CONTROL(Type, name, tabStop) \
    Type* name() const { return find<Type>(#name); }
    TAGUEUR_WINDOW_CONTROLS(TAGUEUR_CONTROL)
#undef TAGUEUR_CONTROL

    QList<SidePanel*> panels() const
    {
        return {yearPanel(), genrePanel(), artistPanel(), albumPanel(), commentPanel()};
    }
    // The ID3v2 fill's marks, one beside each field and the track.
    QList<QLabel*> marks() const
    {
        return {titleMark(), artistMark(), albumMark(), yearMark(), trackMark(), commentMark(), genreMark()};
    }
    QList<TagEdit*> fields() const
    {
        return {titleEdit(), artistEdit(), albumEdit(), yearEdit(), commentEdit(), genreEdit()};
    }
};

class WindowFixture {
public:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedInteractions> desktop;
    std::unique_ptr<MainWindow> window;

    // The lists in the test's own temporary folder unless told otherwise;
    // the tags and lists in page.
    void open(ListFolders folders = {}, CodePage page = CodePage(1252))
    {
        openWhileListsLoad(std::move(folders), page);
        waitForLists(*window);
    }
    // The window just after its first paint, its lists being read: what
    // they hold reaches it only through its event loop.
    void openWhileListsLoad(ListFolders folders = {}, CodePage page = CodePage(1252))
    {
        close();
        dir = std::make_unique<QTemporaryDir>();
        desktop = std::make_unique<ScriptedInteractions>();
        if (folders.folder.empty())
            folders.folder = toNativePath(dir->path());
        window = std::make_unique<MainWindow>(*desktop, folders, page);
        window->loadRememberedLists();
    }
    void open(const QString& listFolder) { open(ListFolders{toNativePath(listFolder), {}}); }
    // The desktop, as it goes, fails the test if it was asked what the test
    // did not script.
    void close()
    {
        window.reset();
        desktop.reset();
        dir.reset();
    }
    ~WindowFixture() { close(); }
    WindowView view() const { return WindowView(*window); }
    // A file of these bytes, chosen in the open dialog.
    void openThroughTheDialog(const QString& file, const QByteArray& bytes)
    {
        writeBytes(file, bytes);
        desktop->filesToChoose.push_back(file);
        view().openButton()->click();
    }
    QString path(const QString& name) const { return dir->filePath(name); }
    // The file's ID3v2 tag is read on a thread after each open or change.
    void waitForId3v2() const
    {
        QSignalSpy read(window.get(), &MainWindow::id3v2Read);
        if (window->id3v2Reading())
            QVERIFY(read.wait(30000));
    }
    // A copy of a file that make_id3v2_files made, with these bytes after
    // it, opened through the dialog.
    QString openCopyOfMadeFile(const QString& name, const QByteArray& after = {})
    {
        const QString copy = path(name);
        openThroughTheDialog(copy, readBytes(QString::fromStdString(madeFile(name.toStdString()))) + after);
        return copy;
    }
    bool modified() const { return window->session().isModified(); }
};

// The object names of the marks that show.
inline QStringList shownNames(const QList<QLabel*>& marks)
{
    QStringList shown;
    for (QLabel* mark : marks)
        if (mark->isVisibleTo(mark->window()))
            shown << mark->objectName();
    return shown;
}

// What the user does to replace a field's text: select it all and type or
// paste the new one. Unlike a text the program sets, the window hears it.
inline void userTypes(TagEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}


// The entries of a remembered list's drop-down.
inline QStringList entriesShown(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// A 128-byte ID3v1 tag.
inline QByteArray tag(const QByteArray& title, const QByteArray& artist = "Artiste", char genre = 17)
{
    return QByteArray::fromStdString(tagBytes(title.toStdString(), genre, artist.toStdString()));
}

inline const QByteArray kMp3Audio = QByteArray::fromStdString(kAudio);
