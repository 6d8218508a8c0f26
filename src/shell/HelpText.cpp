/*
 * Supplies the gallery's help as one constant text; TForm1::BuildGallery puts it in a read-only
 * plain-text box on the last tab, which gude1Click opens.
 */
#include "shell/HelpText.h"

namespace brv {

// The text quotes captions and shortcuts that are set elsewhere: the command buttons come from
// kCommandButtons and the menu items from TForm1::BuildMenu, F5 for "Rebuild Project" and Ctrl+Y
// for redo among them. Renaming a button or moving a shortcut there leaves this text behind unless
// it is edited too.
QString UsageHelpText() {
    // The compiler joins the adjacent pieces with nothing between them, so a piece that breaks
    // inside a sentence ends in a space, and only \n starts a new line. The box shows plain text,
    // so quotes and > appear as typed, and HTML tags would too.
    return QStringLiteral(
        "How to make a movie\n"
        "\n"
        "1. Pick a design: click a picture on one of the gallery pages above. Its template is "
        "loaded and the movie is built and starts playing on the \"Flash Editor\" page.\n"
        "2. Change it: the buttons on the left open the property dialogs - \"SWF Option\" for the "
        "movie size and frame rate, \"BackGround\" for the page background, \"MovieClip\" for the "
        "three effect slots, \"Animated Text\", \"Static Text\" and \"Static Memo\" for texts, "
        "\"SlideShow/Thumb\" for photo albums, \"Button(Memo/Image)\" for navigation buttons and "
        "the pages of a web site, \"MouseAS\", \"PerLoader\" and \"Sound\" for the extras. OK "
        "rebuilds the movie.\n"
        "3. Place the effects: move the mouse over the playing movie. The effect under the "
        "pointer gets a red frame; drag its border or the \"Move\" button to move it, \"Resize\" "
        "to resize it, \"Edit\" to open its dialog, \"Del\" to remove it. The layer list shows "
        "every effect of the movie in build order.\n"
        "4. Check the web pages: the \"Html Editor\" page shows the pages of your site with their "
        "movies playing. Pick a page on the left and a template from the list.\n"
        "5. Save: \"File > Save Project\" (Ctrl+S) keeps your design as a .fls project file; "
        "\"File > Save HTML/Flash\" writes the finished movie and web pages into a folder.\n"
        "\n"
        "Questions and answers\n"
        "\n"
        "Q: I changed something by mistake. A: Edit > Undo (Ctrl+Z) takes back the last change; "
        "Redo (Ctrl+Y) does it again.\n"
        "Q: The gallery takes too much room. A: \"Hide Samples\" (or View > Show Samples) hides "
        "it; Help > User Guide brings it back on this page.\n"
        "Q: The movie does not change after I edited a file outside the program. A: Make > "
        "Rebuild Project (F5) builds the movie again from the project.\n"
        "Q: A message says \"file not found !\". A: a picture or sound of the project is no "
        "longer where it was; open the effect's dialog and choose the file again. The rest of "
        "the movie is built without it.\n"
        "Q: How do I open a saved project? A: File > Load Project (Ctrl+O), the recent projects "
        "in the File menu, or drop the .fls file on the window.\n"
        "Q: How big may my movie be? A: 10 to 1000 pixels each way; banners are usually 468 x "
        "60. The zoom box below the layer list only changes how big it is shown here.\n");
}

}  // namespace brv
