/*
 * Builds a template's whole index.html as one string, with the style sheet inside the page.
 * TemplatePageHtml joins the row's colours and font, the rules common to the layouts, the rules of
 * its layout and the matching body. The CSS constants and the markup in Body depend on each other
 * through class names, so a class renamed in one must be renamed in the other. Colours reach the
 * CSS mainly as the custom properties written by Vars, which lets one layout serve rows with
 * different palettes. TemplateMovieHeight supplies the height both to the movie's tag and to the
 * comment in the page head, and the two must agree.
 */
#include "TemplatePage.h"

#include <cstdio>
#include <string_view>

namespace brv::assets {

namespace {

// The buffer holds exactly "#", six digits and the closing zero. Channels are 8 bits wide, so two
// digits are enough, and the leading zero keeps small values at full length: {37, 99, 235} gives
// #2563eb.
std::string Hex(TRgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.R, c.G, c.B);
    return text;
}

// The property names are used as var(--...) in the style texts below; a name changed here alone
// would leave those rules without their colour.
std::string Vars(const TTemplateRow& row) {
    const TPalette& p = PaletteOf(row);
    return ":root { --ground: " + Hex(p.Ground) + "; --surface: " + Hex(p.Surface) +
           "; --accent: " + Hex(p.Accent) + "; --text: " + Hex(p.Text) +
           "; --muted: " + Hex(p.Muted) + "; --head-from: " + Hex(p.HeadFrom) +
           "; --head-to: " + Hex(p.HeadTo) + "; }\n";
}

// Rules every layout shares: the ground, type, links, the movie, the topics, the credit.
constexpr std::string_view kBaseCss = R"(* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body { margin: 0; color: var(--text); background: var(--ground) url("images/texture.gif"); font-size: 16px; line-height: 1.6; }
h1, h2 { line-height: 1.2; }
a { color: var(--accent); }
.wrap { width: min(1080px, 100% - 32px); margin: 0 auto; }
.site-links { font-size: 0.95rem; }
.site-links a, .site-links span { display: inline-block; padding: 0.3em 0.85em; margin: 2px 0; border-radius: 999px; color: inherit; text-decoration: none; font-weight: 600; }
.site-links a:hover, .site-links a:focus, .site-links a.current { background: var(--accent); color: var(--surface); }
.movie { text-align: center; margin: 24px 0; }
.movie object, .movie ruffle-object { display: inline-block; max-width: 100%; border-radius: 10px; box-shadow: 0 10px 30px rgba(0, 0, 0, 0.18); }
.topic { background: var(--surface); border-radius: 12px; padding: 18px 20px; box-shadow: 0 1px 3px rgba(0, 0, 0, 0.12); overflow-wrap: anywhere; }
.topic h2 { margin: 0 0 0.5em; font-size: 1.15rem; color: var(--accent); }
.topic object, .topic ruffle-object { max-width: 100%; vertical-align: middle; }
.topic p { margin: 0; color: var(--muted); }
.fine { color: var(--muted); font-size: 0.85rem; margin: 0.5em 0 0; }
footer { text-align: center; padding: 24px 0 8px; }
.credit { display: block; width: 20px; margin: 0 auto 12px; }
)";

// The first topic spans both columns, so five topics fill rows of 1, 2 and 2 without a gap. The
// link bar sticks to the top, and its z-index keeps it above the content that scrolls beneath.
constexpr std::string_view kClassicCss =
    R"(.masthead { background: linear-gradient(120deg, var(--head-from), var(--head-to)); color: #fff; padding: 36px 0 30px; }
.masthead h1 { margin: 0; font-size: clamp(1.7rem, 5vw, 2.8rem); letter-spacing: 0.01em; }
.bar { background: var(--surface); box-shadow: 0 2px 8px rgba(0, 0, 0, 0.08); padding: 6px 0; position: sticky; top: 0; z-index: 1; }
.topics { display: grid; grid-template-columns: repeat(2, 1fr); gap: 18px; margin-bottom: 24px; }
.topics .topic:first-child { grid-column: 1 / -1; }
@media (max-width: 720px) { .topics { grid-template-columns: 1fr; } .masthead { padding: 24px 0 20px; } }
)";

// The min-width of 0 lets the content column become narrower than its widest item; a grid column
// would otherwise grow and push the page sideways. Up to 760px the side column moves above the
// content and its links stand in a line again.
constexpr std::string_view kSidebarCss =
    R"(.shell { display: grid; grid-template-columns: 250px 1fr; min-height: 100vh; }
.side { background: linear-gradient(180deg, var(--head-from), var(--head-to)); color: #fff; padding: 32px 20px; }
.side h1 { margin: 0 0 24px; font-size: 1.6rem; }
.side .site-links a, .side .site-links span { display: block; margin: 4px 0; }
.side .site-links a:hover, .side .site-links a.current { background: rgba(255, 255, 255, 0.2); color: #fff; }
.content { padding: 8px 32px 0; min-width: 0; }
.topics { display: grid; gap: 16px; }
@media (max-width: 760px) { .shell { grid-template-columns: 1fr; } .side { padding: 20px 16px; } .side h1 { margin-bottom: 10px; } .side .site-links a, .side .site-links span { display: inline-block; } .content { padding: 0 16px; } }
)";

// The movie sits inside the coloured band, so its spacing is set there. The cards take as many
// columns of at least 230px as fit: the full 1080px holds four, as 4 * 230 + 3 * 20 = 980. A
// marked link is white with the dark head colour, to stand out from the gradient.
constexpr std::string_view kCardsCss =
    R"(.band { background: linear-gradient(135deg, var(--head-from), var(--head-to)); color: #fff; padding: 28px 0 8px; text-align: center; }
.band h1 { margin: 0 0 12px; font-size: clamp(1.8rem, 5vw, 3rem); }
.band .site-links a:hover, .band .site-links a.current { background: #fff; color: var(--head-from); }
.band .movie { margin: 20px 0 0; padding-bottom: 28px; }
.topics { display: grid; grid-template-columns: repeat(auto-fit, minmax(230px, 1fr)); gap: 20px; margin: 28px auto; }
.topic { border-top: 4px solid var(--accent); }
)";

// The lead block pairs the movie with the first topic, whose white text replaces the accent and
// muted colours that would be hard to read on the gradient. The other four topics fill four
// columns, then two, then one. At 600px both media rules match and the later one wins, so the
// 640px rule must stay last.
constexpr std::string_view kMagazineCss =
    R"(.top { display: flex; flex-wrap: wrap; align-items: center; justify-content: space-between; gap: 8px; padding: 18px 0; border-bottom: 3px solid var(--accent); }
.top h1 { margin: 0; font-size: clamp(1.5rem, 4vw, 2.2rem); }
.lead { display: grid; grid-template-columns: minmax(0, 3fr) minmax(0, 2fr); gap: 24px; align-items: start; margin: 24px 0; }
.lead .movie { margin: 0; }
.lead .topic { background: linear-gradient(160deg, var(--head-from), var(--head-to)); color: #fff; }
.lead .topic h2, .lead .topic p { color: #fff; }
.topics { display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); gap: 16px; margin-bottom: 24px; }
@media (max-width: 900px) { .topics { grid-template-columns: repeat(2, minmax(0, 1fr)); } }
@media (max-width: 640px) { .lead, .topics { grid-template-columns: 1fr; } }
)";

// The sheet itself is the panel here, so the topics lose the shadow and round corners of the
// common rules and are parted by thin lines, with none after the last.
constexpr std::string_view kPaperCss =
    R"(.sheet { width: min(820px, 100% - 24px); margin: 28px auto; background: var(--surface); border-top: 6px solid var(--accent); border-radius: 4px; box-shadow: 0 12px 40px rgba(0, 0, 0, 0.15); padding: 28px clamp(16px, 5vw, 48px); }
.sheet h1 { text-align: center; margin: 0 0 8px; font-size: clamp(1.7rem, 5vw, 2.6rem); }
.sheet nav { text-align: center; border-bottom: 1px solid rgba(127, 127, 127, 0.3); padding-bottom: 12px; }
.topic { box-shadow: none; border-radius: 0; padding: 16px 0; border-bottom: 1px solid rgba(127, 127, 127, 0.25); }
.topic:last-child { border-bottom: 0; }
)";

// The negative margin pulls the main part up over the banner. The banner's bottom padding must
// stay larger than that pull, 150 against 130 and 110 against 100 on narrow screens, or the movie
// would run into the links.
constexpr std::string_view kBannerCss =
    R"(.banner { background: linear-gradient(135deg, var(--head-from), var(--head-to)); color: #fff; padding: 40px 0 150px; text-align: center; }
.banner h1 { margin: 0 0 14px; font-size: clamp(2rem, 6vw, 3.4rem); text-shadow: 0 2px 12px rgba(0, 0, 0, 0.3); }
.banner .site-links a:hover, .banner .site-links a.current { background: #fff; color: var(--head-from); }
.lift { margin-top: -130px; }
.topics { display: grid; gap: 14px; margin-bottom: 28px; }
.topic { display: grid; grid-template-columns: minmax(0, 1fr) minmax(0, 2fr); gap: 20px; align-items: center; }
.topic h2 { margin: 0; }
@media (max-width: 680px) { .banner { padding: 26px 0 110px; } .lift { margin-top: -100px; } .topic { grid-template-columns: 1fr; gap: 6px; } }
)";

// The result is placed after the common rules and can override them at equal specificity. A value
// outside the enum gives no extra rules.
std::string_view LayoutCss(TLayout layout) {
    switch (layout) {
        case TLayout::Classic:
            return kClassicCss;
        case TLayout::Sidebar:
            return kSidebarCss;
        case TLayout::Cards:
            return kCardsCss;
        case TLayout::Magazine:
            return kMagazineCss;
        case TLayout::Paper:
            return kPaperCss;
        case TLayout::Banner:
            return kBannerCss;
    }
    return {};
}

// The height attribute must be spelled exactly as in the FlashReplace comment of TemplatePageHtml.
// A row 600 wide gives height="437" in both places.
std::string Movie(const TTemplateRow& row) {
    const std::string width = std::to_string(row.MovieWidth);
    const std::string height = "height=\"" + std::to_string(TemplateMovieHeight(row)) + "\"";
    return "<div class=\"movie\"><object type=\"application/x-shockwave-flash\" data=\"flash.swf\" "
           "width=\"" +
           width + "\" " + height +
           "><param name=\"movie\" value=\"flash.swf\"><param name=\"quality\" value=\"high\">"
           "<param name=\"wmode\" value=\"transparent\">"
           "<param name=\"allowScriptAccess\" value=\"sameDomain\"></object></div>\n";
}

// TopicN and MemoN are placeholders for the page filler, so their spelling and numbers are part of
// the template's contract and not sample text.
std::string Topic(int k) {
    const std::string n = std::to_string(k);
    return "<article class=\"topic\"><h2>Topic" + n + "</h2><p>Memo" + n + "</p></article>\n";
}

// Both ends are included: 2 to 5 gives four articles. With from above to, the section stays empty.
std::string Topics(int from, int to) {
    std::string html = "<section class=\"topics\">\n";
    for (int k = from; k <= to; ++k)
        html += Topic(k);
    return html + "</section>\n";
}

// Repeats the links and the title at the foot of the page, so both placeholders occur more than
// once in a page. The string is built during start-up, before main, and should not be needed by
// another static initialiser.
const std::string kFooter =
    "<footer>\n<nav>BottomString</nav>\n<p class=\"fine\">[Title]</p>\n</footer>\n";

// Whatever the layout, the body holds the title, the links, one movie, topics 1 to 5 once each and
// the footer. A new layout should keep this set, so that the same content fits any template.
std::string Body(const TTemplateRow& row) {
    const std::string movie = Movie(row);
    switch (row.Layout) {
        case TLayout::Classic:
            return "<header class=\"masthead\"><div "
                   "class=\"wrap\"><h1>[Title]</h1></div></header>\n"
                   "<nav class=\"bar\"><div class=\"wrap\">BottomString</div></nav>\n"
                   "<main class=\"wrap\">\n" +
                   movie + Topics(1, 5) + "</main>\n" + kFooter;
        // The footer stays inside main because the shell is a grid of two columns; as a third
        // child it would land in a new row under the side column.
        case TLayout::Sidebar:
            return "<div class=\"shell\">\n<aside class=\"side\"><h1>[Title]</h1>\n"
                   "<nav>BottomString</nav></aside>\n<main class=\"content\">\n" +
                   movie + Topics(1, 5) + kFooter + "</main>\n</div>\n";
        case TLayout::Cards:
            return "<header class=\"band\"><div class=\"wrap\"><h1>[Title]</h1>\n"
                   "<nav>BottomString</nav>\n" +
                   movie +
                   "</div></header>\n"
                   "<main class=\"wrap\">\n" +
                   Topics(1, 5) + "</main>\n" + kFooter;
        // Topic 1 goes beside the movie in the lead block, so the list below starts at 2 and no
        // topic appears twice.
        case TLayout::Magazine:
            return "<header class=\"wrap top\"><h1>[Title]</h1><nav>BottomString</nav></header>\n"
                   "<main class=\"wrap\">\n<div class=\"lead\">\n" +
                   movie + Topic(1) + "</div>\n" + Topics(2, 5) + "</main>\n" + kFooter;
        // The footer is inside the sheet's div, so it is printed on the sheet and not on the
        // ground below.
        case TLayout::Paper:
            return "<div "
                   "class=\"sheet\">\n<header><h1>[Title]</h1><nav>BottomString</nav></header>\n"
                   "<main>\n" +
                   movie + Topics(1, 5) + "</main>\n" + kFooter + "</div>\n";
        // The lift class on main carries the negative margin, which raises the movie and the
        // topics together.
        case TLayout::Banner:
            return "<header class=\"banner\"><div class=\"wrap\"><h1>[Title]</h1>\n"
                   "<nav>BottomString</nav></div></header>\n<main class=\"wrap lift\">\n" +
                   movie + Topics(1, 5) + "</main>\n" + kFooter;
    }
    return {};
}

}  // namespace

// The product is taken first, since 400 / 550 in integers would be 0. The division rounds down:
// 550 gives 401, and 760 gives 552 + 1 = 553.
int TemplateMovieHeight(const TTemplateRow& row) {
    // A 550 x 400 movie at the template's width, one pixel taller so that no other attribute of
    // the page spells the same height.
    return row.MovieWidth * 400 / 550 + 1;
}

std::string TemplatePageHtml(const TTemplateRow& row) {
    // The same text stands in the movie's object tag, so a search for the FlashReplace value finds
    // that attribute.
    const std::string heightAttribute =
        "height=\"" + std::to_string(TemplateMovieHeight(row)) + "\"";
    // The order of the style parts matters: the layout's rules come last so that they win over the
    // common ones. The font list contains double quotes, which is fine inside the style element
    // but would break a style attribute.
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>[Title]</title>\n"
           "<!-- <FlashWidth>" +
           std::to_string(row.MovieWidth) + "</FlashWidth> <FlashReplace>" + heightAttribute +
           "</FlashReplace> -->\n<style>\n" + Vars(row) +
           "body { font-family: " + std::string(FontStackOf(row)) + "; }\n" +
           std::string(kBaseCss) + std::string(LayoutCss(row.Layout)) +
           "</style>\n</head>\n<body>\n" + Body(row) + "</body>\n</html>\n";
}

}  // namespace brv::assets
