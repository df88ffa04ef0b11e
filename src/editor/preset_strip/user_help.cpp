/*
 * Opens the user manual at the path stored under the product's registry key, and the maker's web
 * page, through the platform shell. Only the manual explains a failed open, with one of two
 * messages.
 */
#include "user_help.h"

#include <string>

#include "model/product_registry_key.h"
#include "platform/services.h"
#include "preset_strip_layout.h"

namespace user_help {

namespace {

// The product never writes it: an installer or the user does.
constexpr const char* kManualPathValue = "ManualPath";

}  // namespace

void openUserManual(void* ownerWindow)
{
    platform::Services& system = platform::services();
    // A missing value becomes an empty path, which still goes to the shell so its failure gets a
    // message.
    const std::string path = system.registry->readString(kProductRegistryKey, kManualPathValue).value_or("");
    const int32_t result = system.shell->open(ownerWindow, path);
    if (platform::shellOpened(result))
        return;
    // Only a missing file association gets the reader hint; every other failure gets the general
    // message.
    if (result == platform::kShellNoAssociation)
        system.messages->showMessage(ownerWindow, "Make sure Acrobat Reader is installed", "Could not open manual file",
                                     platform::MessageIcon::None);
    else
        system.messages->showMessage(ownerWindow, "Could not open user manual", "", platform::MessageIcon::None);
}

void openMakerWebPage(void* ownerWindow)
{
    // The shell's result is dropped.
    platform::services().shell->open(ownerWindow, preset_strip::kMakerWebPage);
}

}  // namespace user_help
