// The controls of dialogs. One that is given a variable shows it and keeps it up to date.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/framework/qt.h"
#include "app/framework/qt_text.h"

namespace orbaxw {

QPushButton* Button(const char* text, std::function<void()> action);
QCheckBox* Check(const char* text, bool& value);
QLineEdit* Edit(std::string& value);
QLineEdit* PasswordEdit(std::string& value, int maxLength);

// Plain text, whatever it holds: names from archives are never taken for markup.
QLabel* Text(std::string_view text = {});
QLabel* Paragraph(std::string_view text);
QPlainTextEdit* ReadOnlyText(std::string_view text);
QLabel* QuestionIcon();

// The width of so many average characters in the program's font.
int CharacterWidths(int count);

// A line that gives up its middle rather than widen its dialog.
class PathLabel : public QLabel {
public:
    explicit PathLabel(std::string_view text = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A column of radio buttons, numbered from 0 like the values of an enumeration.
class RadioGroup : public QVBoxLayout {
public:
    template <typename Value>
    RadioGroup(std::initializer_list<const char*> texts, Value& value)
        : RadioGroup(texts, static_cast<int>(value),
                     [&value](int chosen) { value = static_cast<Value>(chosen); }) {}

    QAbstractButton* At(auto value) const { return buttons_.button(static_cast<int>(value)); }

    // Runs after the variable has taken a new choice.
    void OnChange(std::function<void()> action);

private:
    RadioGroup(std::initializer_list<const char*> texts, int chosen,
               std::function<void(int)> store);

    QButtonGroup buttons_;
};

}  // namespace orbaxw
