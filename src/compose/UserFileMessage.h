#pragma once
// The message of a build for a user file (a picture, a sound) that its lookup did not take.
#include <string>

#include "project/ProgramFolder.h"

namespace brv {

// "<name> is not a regular file" when the name stands for a folder or a device, else the
// " file not found !" message. Long names are cut to a readable length.
std::string UnusableUserFileMessage(const TProgramFolder& folder, const std::string& name,
                                    TAssetFolder assetFolder);

}  // namespace brv
