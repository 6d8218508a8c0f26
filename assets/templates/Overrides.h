#pragma once
// Sets any project control by its name from a recipe's text, checked against the control table:
// an unknown name, or a value its kind cannot take, throws naming both.
//   spin edit, item index   decimal integer
//   check box, radio        True or False
//   colour                  #RRGGBB, or a decimal Windows colour value
//   edit                    the text
//   memo                    the text, "\n" for a line break
//   font                    Name,size[,bold][,italic]
//   item list (photos)      items joined by '|'
#include <string>

#include "project/Project.h"

namespace brv::templates {

void ApplyOverride(TProject& project, const std::string& name, const std::string& value);

// #RRGGBB for 0xRRGGBB, the colour form of an override.
int32_t WindowsColour(uint32_t rgb);

}  // namespace brv::templates
