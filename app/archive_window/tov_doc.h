// A document: the window of one open archive.
#pragma once

#include <memory>

#include "app/archive_window/tov_view.h"

namespace orbaxw {

// Nothing is ever saved through it. Runs change the archive, and the document then reloads.
class CTovDoc : public QMdiSubWindow {
public:
    CTovDoc(std::unique_ptr<ZipFileDoc> holder, CTovView::Host host);

    CTovView& View() const { return *view_; }
    ZipFileDoc& Holder() const { return view_->GetDocument(); }
    const std::string& GetPathName() const { return Holder().GetFilename(); }

    bool IsZip() const { return !Holder().IsForeign(); }
    bool IsModifiable() const { return IsZip() && !Holder().IsSpanned(); }

    enum class Order { AsStored, Sorted };

    // When the archive no longer loads, the document is destroyed and the result is false.
    bool Reload(Order order);

    // Closes the window at once, busy or not.
    void Destroy();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CTovView* view_;
};

}  // namespace orbaxw
