#pragma once
// The values that a project load gives certain controls before it reads the file, so that a key
// the file lacks takes the value here; every other control keeps the value it had.
namespace brv {

class TProject;

void ApplyLoadResets(TProject& project);

}  // namespace brv
