// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide looks that the widgets cannot set one by one.
#pragma once

#include <QProxyStyle>

class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
