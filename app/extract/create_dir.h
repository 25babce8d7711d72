// Making a new directory to extract into.
#pragma once

#include <string>

#include "app/framework/dialog.h"

namespace orbaxw {

// A path of more characters than the maximum, as the start of its last component.
std::string TruncDirName(std::string_view path, size_t maximum);

class CCreateDir : public Dialog {
public:
    explicit CCreateDir(const std::string& existing);

    // The new directory, or the existing one when none was made.
    const std::string& Directory() const { return directory_; }
    void accept() override;

private:
    void SetDirectory(const std::string& directory);

    std::string directory_;
    std::string name_;
    QLabel* existing_ = Text();
};

}  // namespace orbaxw
