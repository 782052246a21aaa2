// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_box.h"

#include "error_text.h"
#include "interactions.h"

QString withFinalPeriod(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void showException(Interactions& interactions, const std::exception& error, const CodePage& page)
{
    interactions.showError(withFinalPeriod(errorText(error, page)));
}
