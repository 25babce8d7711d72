// The wizards, which compress or extract one page at a time and leave the settings as they were.
#pragma once

namespace orbaxw {

// Asks which of the two, and runs it.
void OnWizard();

void CompressWizard();
void ExtractWizard();

}  // namespace orbaxw
