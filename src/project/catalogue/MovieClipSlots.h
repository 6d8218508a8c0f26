#pragma once
// Operations of the movie-clip dialog on the project's slot settings (the effect list's item
// index, scale, PosX and PosY of each slot). The dialog refreshes its labels, tabs and thumbnail
// views from the project afterwards; the category filter is EffectItemsInCategory.
namespace brv {

class TProject;

// "Send to MC3" / "Bring to MC2": slots 2 and 3 exchange their effect, scale and position (both
// lists have the same items, so the item indexes move as they are). The dialog then resets both
// category drop-downs to " All", refills both views and shows the MC3 tab (MC2 for "Bring to MC2").
void SwapMovieClipSlots23(TProject& project);

// Sets an effect item index below 0 (nothing selected) to 0 ("None") in every slot.
void ClampMovieClipSlots(TProject& project);

}  // namespace brv
