/*
 * Turns an asset name into a relative path and finds the file it means inside a folder.
 * SafeRelativePath works on the text alone and throws AssetError for a name it refuses, while
 * FindFileInFolder queries the disk and reports a miss as an empty optional. The lookup does not
 * check `relative` itself, so outside names have to pass through SafeRelativePath first.
 */
#include "project/AssetPath.h"

#include <algorithm>
#include <vector>

#include "base/MessageText.h"
#include "project/ProjectError.h"

namespace brv {
namespace {

// Independent of the locale; bytes outside A to Z pass unchanged, so non-ASCII letters must match
// exactly.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The entry of `folder` whose name matches `part` without regard to case, first in name order.
std::optional<std::filesystem::path> MatchEntry(const std::filesystem::path& folder,
                                                const std::string& part) {
    std::error_code ec;
    std::vector<std::string> matches;
    // An error on opening or advancing ends the loop without throwing, and matches gathered so far
    // still count.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EqualIgnoringCase(name, part)) {
            matches.push_back(name);
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // Directory order is unspecified, so taking the smallest name keeps the result repeatable:
    // "A.jpg" wins over "a.jpg".
    return folder / *std::min_element(matches.begin(), matches.end());
}

[[noreturn]] void Refuse(std::string_view what, std::string_view name, const std::string& why) {
    throw AssetError(std::string(what) + " \"" + MessageValue(name) + "\"", "refused: " + why);
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string WithForwardSlashes(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

bool IsRootedName(std::string_view name) {
    return name.starts_with('/') || name.starts_with('\\') ||
           (name.size() >= 2 && IsLetter(name[0]) && name[1] == ':');
}

std::filesystem::path SafeRelativePath(std::string_view name, std::string_view what) {
    if (name.find('\0') != std::string_view::npos) {
        Refuse(what, name, "the name holds a NUL character");
    }
    // Must come before the split, which drops empty parts and would turn "/x" into "x".
    if (IsRootedName(name)) {
        Refuse(what, name, "an absolute path may not be used here");
    }
    std::filesystem::path relative;
    const std::string slashed = WithForwardSlashes(name);
    // Empty and "." parts are skipped, so "a//./b/" gives a/b. Without a further "/", end becomes
    // the size and start moves past it, which ends the loop.
    for (size_t start = 0; start <= slashed.size();) {
        size_t end = slashed.find('/', start);
        if (end == std::string::npos) {
            end = slashed.size();
        }
        const std::string part = slashed.substr(start, end - start);
        // Refused wherever it stands, even in "a/../b".
        if (part == "..") {
            Refuse(what, name, "\"..\" may not lead out of the asset folder");
        }
        if (!part.empty() && part != ".") {
            relative /= part;
        }
        start = end + 1;
    }
    // Reached by "" as well as by "." and "./".
    if (relative.empty()) {
        Refuse(what, name, "the name is empty");
    }
    return relative;
}

std::optional<std::filesystem::path> FindFileInFolder(const std::filesystem::path& folder,
                                                      const std::filesystem::path& relative) {
    const std::filesystem::path exact = folder / relative;
    if (IsRegularFile(exact)) {
        return exact;
    }
    std::filesystem::path current = folder;
    for (const std::filesystem::path& part : relative) {
        std::error_code ec;
        const std::filesystem::path direct = current / part;
        // An entry spelled as written wins over other spellings, and each part's choice is final:
        // later parts are sought only beneath it.
        if (std::filesystem::exists(direct, ec)) {
            current = direct;
            continue;
        }
        const std::optional<std::filesystem::path> match = MatchEntry(current, part.string());
        if (!match) {
            return std::nullopt;
        }
        current = *match;
    }
    // The walk accepts entries of any kind, so a folder can be the last match.
    if (!IsRegularFile(current)) {
        return std::nullopt;
    }
    return current;
}

}  // namespace brv
