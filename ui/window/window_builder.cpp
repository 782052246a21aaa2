// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_builder.h"

#include "design_layout.h"
#include "editing_session.h"
#include "etched_line.h"
#include "fit_label.h"
#include "genres.h"
#include "glyphs.h"
#include "link_label.h"
#include "list_box.h"
#include "pick_list_panel.h"
#include "push_button.h"
#include "qt_text.h"
#include "remembered_list_panel.h"
#include "sorted_combo_box.h"
#include "style_icon_mark.h"
#include "tag_edit.h"
#include "window_design.h"

#include <QCheckBox>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

void setHint(QWidget* widget, const char* hint)
{
    if (!hint)
        return;
    widget->setToolTip(QString::fromUtf8(hint));
    widget->setToolTipDuration(2500);
    // A screen reader names a button of one letter or none by its hint, as a
    // sighted user reads it; a button with words by its words.
    if (const auto* button = qobject_cast<QPushButton*>(widget); button && button->text().size() <= 1)
        widget->setAccessibleName(widget->toolTip());
}

QPixmap glyphOf(design::Glyph glyph)
{
    return glyph == design::Glyph::Globe ? globeGlyph() : envelopeGlyph();
}

QStringList years()
{
    QStringList years;
    for (int year = 1950; year <= 2050; ++year)
        years << QString::number(year);
    return years;
}

QStringList genres(const CodePage& page)
{
    QStringList names;
    for (const std::string_view name : genreNames)
        names << fromCodePage(name, page);
    return names;
}

void buildLabelsLinesAndButtons(WindowControls& controls, DesignLayout& layout)
{
    QWidget* canvas = layout.parentWidget();
    for (const design::Label& d : design::labels()) {
        auto* label = controls.*d.control = new FitLabel(QString::fromUtf8(d.text), canvas);
        if (d.style == design::LabelStyle::Bold) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        setHint(label, d.hint);
        layout.placeFitted(label, d.at);
    }
    for (const design::Line& d : design::lines()) {
        auto* line = controls.*d.control = new EtchedLine(canvas);
        layout.place(line, d.at, AnchorLeft | AnchorTop | AnchorRight);
    }
    for (const design::Button& d : design::buttons()) {
        auto* button = controls.*d.control = new PushButton(QString::fromUtf8(d.text), canvas);
        setHint(button, d.hint);
        layout.place(button, d.at);
    }
    for (const design::PictureButton& d : design::pictureButtons()) {
        auto* button = controls.*d.control = new PushButton({}, canvas);
        setHint(button, d.hint);
        const QPixmap glyph = glyphOf(d.glyph);
        button->setIcon(glyph);
        button->setIconSize(glyph.size() * layout.scale());
        layout.place(button, QRect(d.at, QSize(48, 48)));
    }
    for (const design::Link& d : design::links()) {
        auto* link = controls.*d.control = new LinkLabel(QString::fromUtf8(d.text), canvas);
        setHint(link, d.hint);
        link->setAccessibleDescription(link->toolTip());
        layout.placeFittedRightAligned(link, d.topRight);
        link->hide();
    }
    // A warning where the fill lost something, the style's information
    // picture where players show another text.
    for (const auto& [marks, icon] : {std::pair(design::fillMarks(), QStyle::SP_MessageBoxWarning),
                                      std::pair(design::playersMarks(), QStyle::SP_MessageBoxInformation)})
        for (const design::FieldMark& d : marks) {
            auto* mark = controls.*d.control = new StyleIconMark(icon, layout.scaled(14), canvas);
            mark->setAccessibleName(QString::fromUtf8(d.accessibleName));
            layout.place(mark, d.at);
            mark->hide();
        }
    for (const design::CheckBox& d : design::checkBoxes()) {
        auto* box = controls.*d.control = new QCheckBox(QString::fromUtf8(d.text), canvas);
        setHint(box, d.hint);
        layout.place(box, d.at);
    }
    for (const design::Notice& d : design::notices()) {
        auto* notice = controls.*d.control = new QLabel(canvas);
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout.place(notice, d.at);
    }
    // Until a file is open, and one beside it in its folder.
    for (PushButton* button : {controls.writeButton, controls.removeButton, controls.undoButton,
                               controls.previousFileButton, controls.nextFileButton})
        button->setEnabled(false);
}

void buildFields(WindowControls& controls, DesignLayout& layout, const CodePage& page)
{
    QWidget* canvas = layout.parentWidget();
    for (const design::Field& d : design::fields()) {
        auto* caption = controls.*d.captionControl = new FitLabel(QString::fromUtf8(d.caption), canvas);
        layout.placeFittedRightAligned(caption, {design::kFieldCaptionsRight, d.captionTop});
        auto* edit = controls.*d.control = new TagEdit(d.limit, d.digitsOnly, page, canvas);
        layout.place(edit, d.at);
        caption->setBuddy(edit);
    }
    const design::TrackField& d = design::trackField();
    auto* caption = controls.*d.captionControl = new FitLabel(QString::fromUtf8(d.caption), canvas);
    layout.placeFittedRightAligned(caption, d.captionTopRight);
    auto* track = controls.*d.control = new TagEdit(d.limit, true, page, canvas);
    setHint(track, d.hint);
    layout.place(track, d.at);
    caption->setBuddy(track);
}

void buildSidePanels(WindowControls& controls, DesignLayout& layout, EditingSession& session, const StepRunner& run)
{
    for (const design::PickList& d : design::pickLists()) {
        auto* panel = controls.*d.control =
            new PickListPanel(d, layout, controls.*d.panel.toggleButton,
                              d.field == TagField::Year ? years() : genres(session.codePage()), session, run);
        controls.*d.list = panel->listBox();
    }
    for (const design::RememberedList& d : design::rememberedLists()) {
        auto* panel = controls.*d.control = new RememberedListPanel(
            d, layout, controls.*d.panel.toggleButton, controls.*d.addButton, controls.*d.removeButton, session, run);
        controls.*d.list = panel->dropDown();
    }
}

// In the controls' order, which is back to front.
void nameStackAndOrder(const WindowControls& controls)
{
    std::vector<std::pair<int, QWidget*>> tabStops;
    const auto arrange = [&](QWidget* control, const char* name, int tabStop) {
        if (!control)
            qFatal("the window's design makes no %s", name);
        control->setObjectName(QString::fromLatin1(name));
        control->raise();
        if (tabStop != kNoTabStop)
            tabStops.emplace_back(tabStop, control);
    };
#define TAGUEUR_ARRANGE_CONTROL(Type, name, tabStop) arrange(controls.name, #name, tabStop);
    TAGUEUR_WINDOW_CONTROLS(TAGUEUR_ARRANGE_CONTROL)
#undef TAGUEUR_ARRANGE_CONTROL
    // Stable: controls of one place follow the order they are declared in.
    std::ranges::stable_sort(tabStops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 0; i + 1 < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i].second, tabStops[i + 1].second);
}

} // namespace

WindowControls buildWindowControls(DesignLayout& layout, EditingSession& session, const StepRunner& run)
{
    WindowControls controls;
    buildLabelsLinesAndButtons(controls, layout);
    buildFields(controls, layout, session.codePage());
    buildSidePanels(controls, layout, session, run);
    nameStackAndOrder(controls);
    return controls;
}
