#pragma once
// The rules a project load applies after it has read the records: the thumbnail width marker,
// the sound control's corner, the memo panels of buttons 2 to 7 and the movie-clip indexes.
namespace brv {

class TProject;

void ApplyLoadRules(TProject& project);

}  // namespace brv
