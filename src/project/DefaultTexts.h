#pragma once
// The product's default texts: the seven web pages' topics and memos, and the button memos.
#include <string>

namespace brv {

// Page N's text (N = 1 to 7): five topic and memo pairs, "<HtmlTopicN_k>…</HtmlTopicN_k>" CR LF
// "<HtmlMemoN_k>…</HtmlMemoN_k>", the pairs joined by CR LF with none after the last.
std::string DefaultPageText(int page);

// The sample memo of button N (1 to 6) that a project load starts from; lines end in CR LF.
std::string DefaultButtonMemo(int button);

}  // namespace brv
