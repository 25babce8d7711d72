// Copying and moving entries from one open archive to another.
#pragma once

#include <vector>

#include "app/archive_window/tov_doc.h"
#include "app/framework/dialog.h"
#include "app/framework/line_list.h"

namespace orbaxw {

class CCopyMove : public Dialog {
public:
    CCopyMove(CTovDoc& source, const std::vector<CTovDoc*>& documents, bool move);

    // Asks, and then copies. Either document may be gone afterwards.
    void Run();

private:
    EntryIndices Entries() const;

    CTovDoc& source_;
    std::vector<CTovDoc*> targets_;
    bool move_;
    bool selectedOnly_ = true;
    LineList* list_ = new LineList;
};

}  // namespace orbaxw
