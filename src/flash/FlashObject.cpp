/*
 * Links builder objects to their movie, which gives copies a fallback owner and visual objects
 * their units factor.
 */
#include "flash/FlashObject.h"

#include "flash/FlashMovie.h"

namespace brv {

void TFlashObject::SetOwner(TFlashMovie* movie) {
    owner_ = movie;
    // Runs after owner_ is set, so an override already sees the new movie through Owner().
    ChangeOwner();
}

void TFlashIDObject::Assign(const TBasedSWFObject& source) {
    const auto& typed = AssignSource<TFlashIDObject>(source);
    if (Owner() == nullptr) {
        SetOwner(typed.Owner());
    }
    SetCharacterID(typed.CharacterID());
}

int TFlashVisualObject::UnitsFactor() const {
    return Owner() ? Owner()->UnitsFactor() : 1;
}

}  // namespace brv
