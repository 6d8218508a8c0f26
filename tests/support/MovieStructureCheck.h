#pragma once
// The structural check of a movie: whether its bytes are a valid SWF file, whatever a lenient
// player or reader makes of them. Every character must be defined once, before its first use (in
// the movie and in sprites); sprites hold only the tags a sprite may hold and show as many frames
// as they declare; every tag's fields fill exactly its declared length (a field whose bit count
// cannot hold its value shows as a tag that reads past or short of its end).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace brv::test {

// Empty when the movie is valid; otherwise one line per fault, naming the tag and the character.
std::vector<std::string> CheckMovieStructure(std::span<const uint8_t> movie);

// For EXPECT_TRUE: fails with every fault line, the movie named by `name`.
::testing::AssertionResult MovieStructureIsValid(std::span<const uint8_t> movie,
                                                 std::string_view name = "movie");
// The same for a movie file.
::testing::AssertionResult MovieFileStructureIsValid(const std::string& path);

}  // namespace brv::test
