// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box.h"

#include "desktop_error.h"
#include "interactions.h"
#include "qt_text.h"

QString withFinalPeriod(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QString errorText(const std::exception& error)
{
    const auto* desktop = dynamic_cast<const DesktopError*>(&error);
    return desktop ? desktop->message() : fromCodePage(error.what());
}

void showException(Interactions& interactions, const std::exception& error)
{
    interactions.showError(withFinalPeriod(errorText(error)));
}
