// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader, voice input or an automation tool finds of a
// LinkLabel: a link that it presses as a click follows it, where Qt would
// show a label of text that can only take the focus.
#pragma once

#include <QAccessibleWidget>

class LinkLabel;

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link);

    // The factory that QAccessible asks for each class of an object.
    static QAccessibleInterface* forObject(const QString& className, QObject* object);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    LinkLabel* link() const;
    // A hidden or disabled link takes no click.
    bool canPress() const;
};
