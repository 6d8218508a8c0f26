#pragma once
// Text helpers of the product's formats: the tag extraction and replacement that project files,
// memo texts and HTML templates are read and written with, and line splitting.
#include <string>
#include <string_view>
#include <vector>

namespace brv {

// The text between the first occurrence of `open` and the first occurrence of `close`; empty when
// `open` does not occur, `close` does not occur, or the first `open` does not end before the first
// `close`.
std::string ExtractBetween(std::string_view text, std::string_view open, std::string_view close);

// Replaces every occurrence of `search`, looking again from the start of the text after each
// replacement, so a replacement that completes an occurrence with the text before it is replaced
// too ("aab", "ab" -> "b" gives "b"). An empty `search` changes nothing. When `replacement` itself
// contains `search`, looking from the start would never end; then the search goes on after each
// inserted replacement instead.
std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement);

// The lines of a text: a line ends at CR LF, CR or LF; a line break at the very end does not start
// another line, so "a\r\nb\r\n" and "a\nb" both give {"a", "b"}.
std::vector<std::string> SplitLines(std::string_view text);

// The name of a numbered family member: every '#' in `pattern` replaced by the decimal number.
std::string WithNumber(std::string_view pattern, int number);

// Every line break (CR LF, CR or LF) as CR LF.
std::string NormalizeLineBreaks(std::string_view text);

}  // namespace brv
