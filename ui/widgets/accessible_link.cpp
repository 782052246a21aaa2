// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_link.h"

#include "link_label.h"

AccessibleLink::AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

QAccessibleInterface* AccessibleLink::forObject(const QString& className, QObject* object)
{
    if (className != QLatin1String(LinkLabel::staticMetaObject.className()))
        return nullptr;
    auto* link = qobject_cast<LinkLabel*>(object);
    return link ? new AccessibleLink(link) : nullptr;
}

LinkLabel* AccessibleLink::link() const { return static_cast<LinkLabel*>(widget()); }

bool AccessibleLink::canPress() const { return link()->isEnabled() && !link()->isHidden(); }

QAccessible::State AccessibleLink::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList AccessibleLink::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (canPress())
        names.prepend(pressAction());
    return names;
}

void AccessibleLink::doAction(const QString& actionName)
{
    if (actionName != pressAction())
        QAccessibleWidget::doAction(actionName);
    else if (canPress())
        link()->follow();
}
