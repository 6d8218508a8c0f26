/*
 * Prepares text for messages: MessageValue steps through whole characters to find where to cut,
 * and FailureMessage words a failed allocation itself instead of using what().
 */
#include "base/MessageText.h"

#include <new>

#include "base/TextEncoding.h"

namespace brv {

std::string MessageValue(std::string_view text, size_t limit) {
    size_t pos = 0;
    for (size_t characters = 0; characters < limit && pos < text.size(); ++characters) {
        if (!NextUtf8(text, pos)) {
            ++pos;  // an invalid byte counts as one character
        }
    }
    // Reaching the end within the limit, even exactly at it, adds no ellipsis.
    if (pos >= text.size()) {
        return std::string(text);
    }
    return std::string(text.substr(0, pos)) + "\u2026";
}

std::string FailureMessage(const std::exception& failure, std::string_view step) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) {
        return "not enough memory " + std::string(step);
    }
    return failure.what();
}

}  // namespace brv
