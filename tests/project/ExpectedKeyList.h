/*
 * Holds a constant table of the record names a project file carries, grouped by the dialog each
 * control belongs to. An entry's text splits at spaces into keys, and each key splits at its colon
 * into a name and a kind, which gives a test a sequence to set against the control table. The
 * views point at string literals, so the data needs no set-up and stays valid for the whole run.
 * Order counts on two levels: rows follow one another as the dialogs do in the file, and keys
 * within a row follow one another as their records do.
 */
#pragma once
// The project file's record keys, dialog by dialog, each key with its kind letter, in file order,
// written out in full: kept apart from the control table so that a slip in the table's generated
// families shows up against it.
#include <array>
#include <string_view>

namespace brv::test {

// One row packs a dialog's keys into a single string, so a row of 1 key and a row of 103 share the
// same type with no length to keep in step. Both members are views that own nothing: the literals
// below outlive them, while a row built from a temporary std::string would be left dangling.
struct TExpectedDialogKeys {
    // Serves as a grouping label. A saved record carries a control name and a value but no dialog,
    // so a name must be enough by itself to find its control.
    std::string_view Dialog;
    // The letter after the colon is n for a number, i for an item index, c for a colour, b for a
    // boolean and t for text, so "SWFWidth:n SWFHeight:n" means two number records, width first.
    // Case and spelling must match the control exactly, because a load ignores a record whose name
    // differs in case; that is why Botton and Button both stand. Memos, fonts and the photo list
    // have no key here, since the file keeps them in sections after the records.
    std::string_view Keys;  // "name:kind name:kind ..."
};

// Neighbouring literals are joined with nothing between them, so each line of a row except its
// last must end in a space, or two keys fuse into one. Do not sort or regularise: page titles run
// from 7 down to 1, static memos go 2 to 5 and then 1, button 8 comes before button 1, and
// buttonmemoeffect and PageEffectID carry no digit for the first of their family. The rows add up
// to 294 keys, the record count ProjectFileTest expects. Raise the 11 with a new row; a removed
// row would otherwise leave an empty one at the end.
inline constexpr std::array<TExpectedDialogKeys, 11> kExpectedKeyList = {{
    {"TForm1", "displayzoom:i"},
    {"Thtmltopiceditform",
     "htmltopiccolor:c htmltopicshadowcolor:c HTMLTopicbgeffect1:b HTMLTopicbgeffect2:b "
     "HTMLTopicbgeffect3:b HTMLTopicbgeffect4:b HTMLTopicbgeffect5:b HTMLTopicbgeffect6:b "
     "HTMLTopicbgeffect7:b HTMLTopicbgeffect8:b HTMLTopicbgeffect9:b HTMLTopicbgeffect10:b "
     "HTMLTopicbgeffect11:b HTMLTopicbgeffect12:b ButtonLocalwebpagetitle7:t "
     "ButtonLocalwebpagetitle6:t ButtonLocalwebpagetitle5:t ButtonLocalwebpagetitle4:t "
     "ButtonLocalwebpagetitle3:t ButtonLocalwebpagetitle2:t ButtonLocalwebpagetitle1:t"},
    {"Tslideshowform",
     "thumbroundrect:b photobordercolor:c Bordershadow:b thumbshape:i bordernail:b "
     "photoborderindex:i galleryx:n galleryy:n galleryrow:n gallerycol:n galleryspace:n "
     "thumbenabled:b thumbrandomr:b gallerythumbwidth:n gallerythumbscale:n photox:n "
     "photoy:n photodelay:n slideshoweffect:i photoautoplay:b photowidth:n photoheight:n "
     "thumbcorp:b photoposition:i"},
    {"Tstaticmemoform",
     "staticmemoposx2:n staticmemoposy2:n staticmemofontcolor2:c staticmemoshadow2:b "
     "staticmemowidth2:n staticmemoheight2:n staticmemoposx3:n staticmemoposy3:n "
     "staticmemofontcolor3:c staticmemoshadow3:b staticmemowidth3:n staticmemoheight3:n "
     "staticmemoposx4:n staticmemoposy4:n staticmemofontcolor4:c staticmemoshadow4:b "
     "staticmemowidth4:n staticmemoheight4:n staticmemoposx5:n staticmemoposy5:n "
     "staticmemofontcolor5:c staticmemoshadow5:b staticmemowidth5:n staticmemoheight5:n "
     "staticmemoposx1:n staticmemoposy1:n staticmemofontcolor1:c staticmemoshadow1:b "
     "staticmemowidth1:n staticmemoheight1:n staticmemoshadowcolor:c StaticMemohtml:b"},
    {"TMovieClipform",
     "PageBackGroundScalewidth3:n PageBackGroundPosY3:n PageBackGroundPosX3:n "
     "PageEffectID3:i PageBackGroundScalewidth2:n PageBackGroundPosY2:n "
     "PageBackGroundPosX2:n PageEffectID2:i PageBackGroundPosX:n PageBackGroundPosY:n "
     "PageBackGroundScalewidth:n PageEffectID:i"},
    {"Tbuttonform",
     "buttontext8:t buttonindex8:i buttontext1:t buttonindex1:i buttonurl1:t "
     "buttontarget1:i buttonmemoon1:i buttonmemoeffect:i buttonimage1:t "
     "BottonLocalWebpageLink1:t ButtonLocalwebpagetemplate1:t "
     "buttoncreatewebpagecheckbox1:b buttonlinkcheckbox1:b buttonmemocheckbox1:b "
     "buttontext2:t buttonindex2:i buttonurl2:t buttontarget2:i buttonmemoon2:i "
     "buttonmemoeffect2:i buttonimage2:t BottonLocalWebpageLink2:t "
     "ButtonLocalwebpagetemplate2:t buttoncreatewebpagecheckbox2:b buttonlinkcheckbox2:b "
     "buttonmemocheckbox2:b buttontext3:t buttonindex3:i buttonurl3:t buttontarget3:i "
     "buttonmemoon3:i buttonmemoeffect3:i buttonimage3:t BottonLocalWebpageLink3:t "
     "ButtonLocalwebpagetemplate3:t buttoncreatewebpagecheckbox3:b buttonlinkcheckbox3:b "
     "buttonmemocheckbox3:b buttontext4:t buttonindex4:i buttonurl4:t buttontarget4:i "
     "buttonmemoon4:i buttonmemoeffect4:i buttonimage4:t BottonLocalWebpageLink4:t "
     "ButtonLocalwebpagetemplate4:t buttoncreatewebpagecheckbox4:b buttonlinkcheckbox4:b "
     "buttonmemocheckbox4:b buttontext5:t buttonindex5:i buttonurl5:t buttontarget5:i "
     "buttonmemoon5:i buttonmemoeffect5:i buttonimage5:t BottonLocalWebpageLink5:t "
     "ButtonLocalwebpagetemplate5:t buttoncreatewebpagecheckbox5:b buttonlinkcheckbox5:b "
     "buttonmemocheckbox5:b buttontext6:t buttonindex6:i buttonurl6:t buttontarget6:i "
     "buttonmemoon6:i buttonmemoeffect6:i buttonimage6:t BottonLocalWebpageLink6:t "
     "ButtonLocalwebpagetemplate6:t buttoncreatewebpagecheckbox6:b buttonlinkcheckbox6:b "
     "buttonmemocheckbox6:b buttontext7:t buttonindex7:i buttonurl7:t buttontarget7:i "
     "buttonmemoon7:i buttonmemoeffect7:i buttonimage7:t BottonLocalWebpageLink7:t "
     "ButtonLocalwebpagetemplate7:t buttoncreatewebpagecheckbox7:b buttonlinkcheckbox7:b "
     "buttonmemocheckbox7:b buttonimageBordershadow:b buttonimagebordercolor:c "
     "buttonimageroundrect:b buttonimageshape:i buttonimagebordereffect:i "
     "buttonimagewidth:n buttonimageheight:n buttonimagecrop:b buttonimagex:n "
     "buttonimagey:n buttonfontcolor:c buttonmouseoversound:t buttontextstep:n "
     "buttontextHV:i buttonx1:n buttony1:n buttonzoom1:n"},
    {"Tbuttonmemoform",
     "buttonmemoposx:n buttonmemoposy:n buttonmemopanelheight:n buttonmemopanelwidth:n "
     "buttonmemohtml:b"},
    {"Tstatictextform",
     "DescriptionShadowColor:c Description1edit:t Description2edit:t Description3edit:t "
     "Description4edit:t Description5edit:t Description5PosY:n Description4PosY:n "
     "Description3PosY:n Description2PosY:n Description1PosY:n Description1color:c "
     "Description2color:c Description3color:c Description4color:c Description5color:c "
     "Description5shadow:b Description4shadow:b Description3shadow:b Description2shadow:b "
     "Description1shadow:b Description1PosX:n Description2PosX:n Description3PosX:n "
     "Description4PosX:n Description5PosX:n"},
    {"Tdynamictextform",
     "TextEffectID:i PageQuality:i letternone:b LetterWaterwave:b Letterblur:b "
     "letterlaser:b letterlinerotation:b TextDisplayType:i TextHorz:i letterSpace:n "
     "LineSpace:n TextPosX:n TextPosY:n lettershadowpanel:b lettershadowcolor:c "
     "suiSpinEdit9:n PageDelayTime:n"},
    {"TSWFOptionForm",
     "SWFWidth:n SWFHeight:n SpeedFPS:n CBCompr:b cbProtect:b photoquality:n "
     "FlashVersion7:b FlashVersion6:b FlashVersion8:b MouseASindex:i StaticImageText:t "
     "staticimagex:n staticimagey:n staticimageTransparent:b bgsound:t bgsoundoption:i "
     "bgsoundcontroly:n bgsoundcontrolx:n bgsoundcontrol:i PageBackGroundSolidColor:c "
     "PageBackGroundGradientStartColor:c PageBackGroundGradientEndColor:c "
     "PageBackGroundGradientType:i PageBackGroundGradientRotation:n "
     "PageBackGroundImageEdit:t PageBackGroundImagePosX:n PageBackGroundImagePosY:n "
     "PageBackGroundImageEnabled:b PageBackGroundGradientEnabled:b "
     "PageBackGroundSolidEnabled:b PageBackGroundTranspartentEnabled:b preloadindex:i"},
    {"TFontForm",
     "FontFrontSolidColor:c FontFrontGradientColorStart:c FontFrontGradientColorEnd:c "
     "FontFrontGradientColorType:i FontFrontGradientColorRotation:n "
     "FontFrontImageEditBox:t FontFrontImagePosX:n FontFrontImagePosY:n "
     "FontFrontImageType:i FontFrontSolidColorEnabled:b FontFrontGradientColorEnabled:b "
     "FontFrontImageEnabled:b LetterLineWidth:n LetterLineColor:c shadowwidth:n "
     "ShadowPosition:i LetterDitheringX:n LetterDitheringY:n LetterDitheringRotate:n "
     "LetterDitheringHeight:n LetterHeightScale:n"},
}};

}  // namespace brv::test
