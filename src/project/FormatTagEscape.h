#pragma once
// User text inside a project file. The file stores values and memo texts between tags without
// any quoting, and a load searches the whole text for its tags; so a memo holding "</Memo>" or
// "<Name>SWFWidth</Name>" would cut its section short or set another control. Saving marks every
// '<' that starts one of the format's own tags with a '~' ("<Memo>" is written "<~Memo>", and
// "<~Memo>" "<~~Memo>"); loading takes one mark away again. Text without such a tag is written
// byte for byte as before, so older files read the same.
#include <string>
#include <string_view>

namespace brv {

std::string EscapeFormatTags(std::string_view text);
std::string UnescapeFormatTags(std::string_view text);

}  // namespace brv
