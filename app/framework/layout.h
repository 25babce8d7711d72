// Layouts written as nested lists. The order of the items is also the order of the Tab key.
#pragma once

#include <initializer_list>

#include "app/framework/qt.h"

namespace orbaxw {

// A widget, a layout, or with neither the room that is left over.
struct LayoutItem {
    constexpr LayoutItem() = default;
    LayoutItem(QWidget* item) : widget(item) {}
    LayoutItem(QLayout* item) : layout(item) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
};

constexpr LayoutItem kSpace;

// The item takes the room that its row or column has to spare.
LayoutItem Growing(LayoutItem item);

QBoxLayout* Row(std::initializer_list<LayoutItem> items);
QBoxLayout* Column(std::initializer_list<LayoutItem> items);
QGroupBox* Group(const QString& title, QLayout* contents);

struct FormRow {
    const char* label;
    LayoutItem field;
};

QFormLayout* Form(std::initializer_list<FormRow> rows);

// A label above the widget that its access key leads to.
QBoxLayout* Titled(const char* label, QWidget* widget);

}  // namespace orbaxw
