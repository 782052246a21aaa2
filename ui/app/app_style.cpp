// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_style.h"

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return 500;
    case SH_ComboBox_Popup:
        return 0; // a plain drop-down list, not a menu walking every entry
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
