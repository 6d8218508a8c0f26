/*
 * Supplies the user's guide as one fixed string: numbered steps first, then questions with their
 * answers.
 */
#include "shell/HelpText.h"

namespace brv {

// Takes no input and reads no program state, so the menu names, shortcuts and limits quoted in the
// text (such as 10 to 1000 pixels, or ten pixels with Shift) are typed by hand. When one of them
// changes elsewhere, the wording here has to be changed with it.
QString UsageHelpText() {
    // The adjacent literals are joined into one before QStringLiteral stores them as constant
    // string data, so no text is converted at run time. Joining adds nothing between the pieces: a
    // piece that breaks off in mid-sentence must keep its trailing space, or two words run
    // together. Only "\n" starts a new line, and a "\n" standing alone gives the blank line around
    // a heading. A comma between two pieces would split the macro's argument, while commas inside
    // the quotes are harmless.
    return QStringLiteral(
        "How to make a movie\n"
        "\n"
        "1. Pick a design: click a card on one of the gallery pages above (the box beside the "
        "tabs finds a design by name on every page; a card's tooltip gives its size). The "
        "design loads and plays on the \"Flash Editor\" page.\n"
        "2. Change it: the buttons on the left open the property dialogs - \"SWF Option\" for the "
        "movie size and frame rate, \"BackGround\", \"MovieClip\" for the three effect slots, "
        "\"Animated Text\", \"Static Text\" and \"Static Memo\" for texts, \"SlideShow/Thumb\" "
        "for photo albums, \"Button(Memo/Image)\" for navigation buttons and the pages of a web "
        "site, \"MouseAS\", \"PerLoader\" and \"Sound\". Styles, borders, transitions, text "
        "effects and panels show a picture each; the dialog's preview plays the one selected. "
        "OK rebuilds the movie.\n"
        "3. Place the effects on the playing movie: point at an effect and it gets a red frame. "
        "Drag the frame or \"Move\" to move it, \"Resize\" to resize it, \"Edit\" opens its "
        "dialog, \"Del\" removes it. While a frame is shown, the Delete key removes the effect, "
        "the arrow keys move it by a pixel (with Shift by ten) and Escape lets it go. The effect "
        "list beside the movie names every effect; click one to frame it, double-click to edit "
        "it.\n"
        "4. Check the web pages: the \"HTML Editor\" page shows the pages of your site with their "
        "movies playing. Pick a page on the left and a page template from the list.\n"
        "5. Save and publish: File > Save Project (Ctrl+S) keeps your design as a .fls project; "
        "File > Save HTML/Flash writes the movie and the web pages into a folder, and File > "
        "Open in Browser shows them.\n"
        "\n"
        "Questions and answers\n"
        "\n"
        "Q: I changed something by mistake. A: Edit > Undo (Ctrl+Z) takes back the last change, "
        "a drag or a dialog's OK as one step; Redo (Ctrl+Y) does it again.\n"
        "Q: Will picking another design lose my work? A: No: the program asks to save unsaved "
        "changes first.\n"
        "Q: The gallery takes too much room. A: Drag the bar below it, or \"Hide Samples\" (View > "
        "Show Samples); Help > User Guide brings it back on this page.\n"
        "Q: A message says \"file not found !\". A: A picture or sound of the project is no longer "
        "where it was; open the effect's dialog and choose the file again. The rest of the movie "
        "is built without it.\n"
        "Q: How big may my movie be? A: 10 to 1000 pixels each way. The zoom box below the effect "
        "list only changes how big it is shown here; \"Fit\" fills the area.\n");
}

}  // namespace brv
