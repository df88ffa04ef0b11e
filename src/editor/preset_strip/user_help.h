// The manual and the maker's web page, opened through the shell from the preset strip.
#pragma once

namespace user_help {

// Opens the file the user's ManualPath setting names (nothing when it is missing, which the shell
// refuses); a refusal is explained in a message owned by ownerWindow.
void openUserManual(void* ownerWindow);
// Asks the shell for the maker's web page; a refusal is not reported.
void openMakerWebPage(void* ownerWindow);

}  // namespace user_help
