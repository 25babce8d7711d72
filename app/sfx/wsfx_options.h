// The editor of a WIN16 self-extractor's options.
#pragma once

#include <functional>
#include <vector>

#include "app/framework/dialog.h"
#include "app/sfx/sfx_lists.h"
#include "engine/sfx/wsfx_opts.h"

namespace orbaxw {

class CWSFXOptions : public Dialog {
public:
    // Without a record to fill it only shows. With an archive it starts from that one's options.
    CWSFXOptions(WsfxOpts* record, const KvZipFile* archive);

    void accept() override;

private:
    QLineEdit* TextField(std::string WsfxOpts::*field);
    QLineEdit* TrimmedField(std::string WsfxOpts::*field);
    QCheckBox* Switch(const char* text, bool WsfxOpts::*field);
    QLayout* Lists();

    void Init(const WsfxOpts& options);
    void ShowSummaries();
    WsfxOpts Gathered() const;

    WsfxOpts* record_;
    WsfxOpts current_;
    WsfxOpts shown_;
    int overwrite_ = 0;
    CGroup group_;
    CAssocList associations_;

    std::vector<std::function<void(const WsfxOpts&)>> setters_;  // one for each control
    PathLabel* groupSummary_ = new PathLabel;
    PathLabel* extensionSummary_ = new PathLabel;
};

}  // namespace orbaxw
