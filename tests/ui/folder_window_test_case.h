// SPDX-License-Identifier: GPL-3.0-or-later
// What the folder window's suites share: an empty folder beside the main
// window shown, the folder window and its table as the user finds them, and
// the wait for a folder's reading to end.
#pragma once

#include "folder_window.h"
#include "window_test_case.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

// The texts of a column, top to bottom, as the table shows them.
inline QStringList columnShown(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

class FolderWindowTestCase : public WindowTestCase {
protected:
    QString folder;

    QString file(const QString& name) const { return folder + u'/' + name; }
    FolderWindow* shown() const { return w.window->folderWindow(); }
    QTableView* table() const { return shown()->findChild<QTableView*>(QStringLiteral("folderTable")); }
    // Once every row and mark is in, as a user waits for the progress bar to go.
    void waitForFolder() const
    {
        QVERIFY(shown());
        QSignalSpy read(shown(), &FolderWindow::folderRead);
        if (shown()->isReading())
            QVERIFY(read.wait(30000));
    }

    void prepare() override
    {
        folder = w.path(QStringLiteral("album"));
        QVERIFY(QDir().mkpath(folder));
        w.window->show();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    }
    void verify() override { QVERIFY(w.desktop->errors.isEmpty()); }
};
