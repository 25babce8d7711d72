/*
 * Makes the widgets that dialogs are put together from. A control bound to a variable is first set
 * from it and only then connected, so building a dialog with valid values writes nothing back;
 * later changes are stored at once, without waiting for OK. The variable is held by reference and
 * has to outlive the control.
 */
#include "app/framework/controls.h"

#include <QStyle>

#include "app/framework/message_box.h"

namespace orbaxw {
namespace {

constexpr int kEditWidth = 28;
constexpr int kParagraphWidth = 64;

}  // namespace

QPushButton* Button(const char* text, std::function<void()> action) {
    auto* button = new QPushButton(text);
    QObject::connect(button, &QPushButton::clicked,
                     [action = std::move(action)] { ReportingFailures(action); });
    return button;
}

QCheckBox* Check(const char* text, bool& value) {
    auto* box = new QCheckBox(text);
    box->setChecked(value);
    QObject::connect(box, &QCheckBox::toggled, [&value](bool on) { value = on; });
    return box;
}

// Until the text changes, the variable keeps its exact bytes; from then on it holds the text as
// UTF-8.
QLineEdit* Edit(std::string& value) {
    auto* edit = new QLineEdit(ToQt(value));
    edit->setMinimumWidth(CharacterWidths(kEditWidth));
    QObject::connect(edit, &QLineEdit::textChanged,
                     [&value](const QString& text) { value = text.toStdString(); });
    return edit;
}

QLineEdit* PasswordEdit(std::string& value, int maxLength) {
    QLineEdit* edit = Edit(value);
    edit->setEchoMode(QLineEdit::Password);
    // A value longer than this is cut to fit.
    edit->setMaxLength(maxLength);
    return edit;
}

QLabel* Text(std::string_view text) {
    auto* label = new QLabel(ToQt(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Paragraph(std::string_view text) {
    QLabel* label = Text(text);
    label->setWordWrap(true);
    label->setMinimumWidth(CharacterWidths(kParagraphWidth));
    return label;
}

QPlainTextEdit* ReadOnlyText(std::string_view text) {
    auto* edit = new QPlainTextEdit(ToQt(text));
    edit->setReadOnly(true);
    // Otherwise Tab would be taken by the text instead of leading to the next control.
    edit->setTabChangesFocus(true);
    return edit;
}

QLabel* QuestionIcon() {
    const QStyle* style = QApplication::style();
    auto* label = new QLabel;
    label->setPixmap(style->standardIcon(QStyle::SP_MessageBoxQuestion)
                         .pixmap(style->pixelMetric(QStyle::PM_MessageBoxIconSize)));
    label->setAlignment(Qt::AlignTop);
    return label;
}

int CharacterWidths(int count) {
    // With an average width of 7 pixels, 28 characters come to 196.
    return count * QFontMetrics(QApplication::font()).averageCharWidth();
}

PathLabel::PathLabel(std::string_view text) : QLabel(ToQt(text)) {
    setTextFormat(Qt::PlainText);
    // With the width ignored, a long text does not count in the layout, so the label takes what it
    // is given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// The shortening is worked out anew at each painting, so text() keeps the whole path and a wider
// label shows more of it.
void PathLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawText(rect(), Qt::AlignVCenter | Qt::TextSingleLine,
                            fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
}

RadioGroup::RadioGroup(std::initializer_list<const char*> texts, int chosen,
                       std::function<void(int)> store) {
    for (const char* text : texts) {
        auto* button = new QRadioButton(text);
        // count() is the number of buttons already in the layout, so the ids run 0, 1, 2 in the
        // order of the texts. The chosen value has to be one of them, since At() gives null for
        // other ids.
        buttons_.addButton(button, count());
        addWidget(button);
    }
    At(chosen)->setChecked(true);
    // A change of choice signals twice, once for the button that goes off and once for the one
    // that comes on; only the latter is stored.
    connect(&buttons_, &QButtonGroup::idToggled, [store = std::move(store)](int id, bool on) {
        if (on)
            store(id);
    });
}

void RadioGroup::OnChange(std::function<void()> action) {
    // Slots run in the order of connection, and the constructor has already connected the one that
    // stores.
    connect(&buttons_, &QButtonGroup::idToggled, [action = std::move(action)](int, bool on) {
        if (on)
            action();
    });
}

}  // namespace orbaxw
