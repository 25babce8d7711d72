// The dialogs that edit a self-extractor's program group and its associations.
#pragma once

#include "app/framework/qt.h"
#include "app/sfx/sfx_lists.h"

namespace orbaxw {

// Cancel leaves the list as it was.
void EditGroup(CGroup& group);
void EditAssociations(CAssocList& list);

// A button that puts the program of the user's choice into the edit.
QPushButton* BrowseProgramButton(const char* text, QLineEdit* edit);

}  // namespace orbaxw
