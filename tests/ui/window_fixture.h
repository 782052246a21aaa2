// A fresh main window for each test, with its lists in a temporary folder and
// a script in place of the desktop.
#pragma once

#include "form1.h"
#include "scripted_interactions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class WindowFixture {
public:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedInteractions> desktop;
    std::unique_ptr<TForm1> form;

    // The lists in the test's own temporary folder unless told otherwise.
    void open(ListFolders folders = {})
    {
        dir = std::make_unique<QTemporaryDir>();
        desktop = std::make_unique<ScriptedInteractions>();
        if (folders.folder.isEmpty())
            folders.folder = dir->path();
        form = std::make_unique<TForm1>(*desktop, folders);
    }
    void open(const QString& listFolder) { open(ListFolders{listFolder, {}}); }
    void close()
    {
        form.reset();
        desktop.reset();
        dir.reset();
    }
    QString path(const QString& name) const { return dir->filePath(name); }
    bool modified() const { return form->session().isModified(); }
};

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

// A 128-byte ID3v1 tag.
inline QByteArray Tag(const QByteArray& title, const QByteArray& artist = "Artiste", char genre = 17)
{
    const auto field = [](QByteArray text, int width) { return text.leftJustified(width, ' ', true); };
    return "TAG" + field(title, 30) + field(artist, 30) + field("Album", 30) + "1999" + field("Comment", 30) +
           QByteArray(1, genre);
}
