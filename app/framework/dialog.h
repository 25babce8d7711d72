// The base of the program's dialogs: modal, centred on their owner, with help on F1.
#pragma once

#include <string>
#include <string_view>

#include "app/framework/controls.h"
#include "app/framework/layout.h"

namespace orbaxw {

class Dialog : public QDialog {
public:
    // True when it ended with OK.
    bool DoModal() { return exec() == Accepted; }

protected:
    // The topic is an anchor of the help page.
    Dialog(std::string_view title, const char* topic);

    // The buttons line up below the contents. The first is the default one.
    void SetContents(LayoutItem contents, std::initializer_list<QPushButton*> buttons);

    // At least so many characters wide.
    static constexpr int kNarrowWidth = 44;
    static constexpr int kUsualWidth = 72;
    static constexpr int kWideWidth = 100;
    void SetWidth(int characters);

    QPushButton* OkButton(const char* text = "OK");
    QPushButton* CancelButton(const char* text = "Cancel");
    QPushButton* HelpButton(const char* text = "&Help");

    // Tells what is wrong with a field and leads back to it.
    static void Refuse(QWidget* field, const std::string& message);

private:
    const char* topic_;
};

}  // namespace orbaxw
