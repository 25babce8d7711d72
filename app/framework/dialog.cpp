/*
 * Gives dialogs their frame: contents on top, a row of buttons below, and buttons that end the
 * dialog or show its help. A derived class calls SetContents() first, because SetWidth() works on
 * the layout made there.
 */
#include "app/framework/dialog.h"

#include "app/framework/help_window.h"
#include "app/framework/message_box.h"

namespace orbaxw {

Dialog::Dialog(std::string_view title, const char* topic) : QDialog(TopWindow()), topic_(topic) {
    setWindowTitle(ToQt(title));
    setModal(true);
    OfferHelp(*this, topic);
}

void Dialog::SetContents(LayoutItem contents, std::initializer_list<QPushButton*> buttons) {
    QBoxLayout* row = Row({kSpace});
    for (QPushButton* button : buttons)
        row->addWidget(button);
    QBoxLayout* all = Column({Growing(contents), row});
    // Index 1 lies between contents and buttons; a font 18 pixels high gives a gap of 6.
    all->insertSpacing(1, fontMetrics().height() / 3);
    setLayout(all);
    if (!std::empty(buttons))
        (*buttons.begin())->setDefault(true);
}

void Dialog::SetWidth(int characters) {
    static_cast<QBoxLayout*>(layout())->addStrut(CharacterWidths(characters));
}

QPushButton* Dialog::OkButton(const char* text) {
    return Button(text, [this] { accept(); });
}

QPushButton* Dialog::CancelButton(const char* text) {
    return Button(text, [this] { reject(); });
}

QPushButton* Dialog::HelpButton(const char* text) {
    return Button(text, [this] { ShowHelp(topic_); });
}

void Dialog::Refuse(QWidget* field, const std::string& message) {
    // The focus moves before the box opens, so the field has it afterwards.
    field->setFocus();
    GuiMessage(message);
}

}  // namespace orbaxw
