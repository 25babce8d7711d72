#include "app/framework/layout.h"

namespace orbaxw {
namespace {

QBoxLayout* Filled(QBoxLayout* box, std::initializer_list<LayoutItem> items) {
    for (const LayoutItem& item : items) {
        if (item.widget)
            box->addWidget(item.widget, item.stretch);
        else if (item.layout)
            box->addLayout(item.layout, item.stretch);
        else
            box->addStretch(1);
    }
    return box;
}

QLabel* LabelOf(const char* text, QWidget* widget) {
    auto* label = new QLabel(text);
    label->setBuddy(widget);
    return label;
}

}  // namespace

LayoutItem Growing(LayoutItem item) {
    item.stretch = 1;
    return item;
}

QBoxLayout* Row(std::initializer_list<LayoutItem> items) {
    return Filled(new QHBoxLayout, items);
}

QBoxLayout* Column(std::initializer_list<LayoutItem> items) {
    return Filled(new QVBoxLayout, items);
}

QGroupBox* Group(const QString& title, QLayout* contents) {
    auto* group = new QGroupBox(title);
    group->setLayout(contents);
    return group;
}

QFormLayout* Form(std::initializer_list<FormRow> rows) {
    auto* form = new QFormLayout;
    for (const auto& [label, field] : rows) {
        if (field.widget)
            form->addRow(LabelOf(label, field.widget), field.widget);
        else
            form->addRow(LabelOf(label, field.layout->itemAt(0)->widget()), field.layout);
    }
    return form;
}

QBoxLayout* Titled(const char* label, QWidget* widget) {
    return Column({LabelOf(label, widget), widget});
}

}  // namespace orbaxw
