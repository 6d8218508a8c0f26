#pragma once
// The page memo dialog ("Button Memo Edit"): the ten fields of one page text, five topic titles
// and five memos. The dialog opens on a page text and gives back the text its fields make.
#include <array>
#include <string>
#include <string_view>

namespace brv {

class TProject;

struct TPageMemoFields {
    std::array<std::string, 5> Topics;
    std::array<std::string, 5> Memos;
    bool operator==(const TPageMemoFields&) const = default;
};

// The fields of page N's text: read from it when it begins with "<HtmlTopicN_1>", else the
// defaults ("Your TopicN-1", "Your MemoN-1", ..., "TopicN-5", "MemoN-5").
TPageMemoFields PageMemoFields(int page, std::string_view text);
// The page text of the fields: title k and memo k for k = 1 to 5, each part on its own line.
std::string PageTextOf(int page, const TPageMemoFields& fields);

// Page N's text with the title (or the memo) of topic k set to `value`. Only the text between that
// part's tags changes; everything else stays as it is stored, byte for byte. A part that the text
// lacks is added at its end, on a line of its own.
enum class TPagePart { Title, Memo };
std::string WithPagePart(std::string_view text, int page, int topic, TPagePart part,
                         std::string_view value);

// The dialog's controls in the project model (topic1 ... Topic5, memo1 ... Memo5 of
// Tpagememoform), so that the dialog binds them by name like every other dialog.
std::string_view PageMemoTopicControl(int topic);
std::string_view PageMemoMemoControl(int topic);
// Fills the controls for page N's text (Execute), and reads the text back after OK.
void LoadPageMemoForm(TProject& project, int page, std::string_view text);
std::string PageMemoFormText(const TProject& project, int page);

}  // namespace brv
