#include "compose/UserFileMessage.h"

#include "base/MessageText.h"
#include "compose/BuildReporter.h"
#include "project/UserFiles.h"

namespace brv {

std::string UnusableUserFileMessage(const TProgramFolder& folder, const std::string& name,
                                    TAssetFolder assetFolder) {
    if (NamesNonRegularFile(folder, name, assetFolder)) {
        return MessageValue(name) + " is not a regular file";
    }
    return FileNotFoundMessage(MessageValue(name));
}

}  // namespace brv
