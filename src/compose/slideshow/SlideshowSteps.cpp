// The slideshow: every photo fitted to the photo box, cut to its shape, framed by its border, held
// and brought in by the chosen transition; after the last photo the first comes back the same way
// and the sequence loops. The sequence sits in the album sprite (which the album thumbnails fill),
// the album in the holder sprite that unfolds it into the movie.
#include <algorithm>
#include <optional>

#include "compose/CompositionSteps.h"
#include "compose/MovieImport.h"
#include "compose/slideshow/PhotoCache.h"
#include "compose/slideshow/PhotoFrames.h"
#include "compose/slideshow/SlideshowHolder.h"
#include "compose/slideshow/SlideshowPhotos.h"
#include "compose/slideshow/Transitions.h"
#include "flash/FlashActionScript.h"
#include "flash/FlashMovie.h"
#include "flash/FlashPlaceObject.h"
#include "flash/FlashShape.h"
#include "flash/FlashSprite.h"
#include "project/EffectMovie.h"
#include "project/Project.h"

namespace brv {

namespace {

// Inside the sequence sprite Q.
constexpr uint16_t kMaskDepth = 1;
constexpr uint16_t kPhotoDepth = 2;
constexpr uint16_t kMaskedUpTo = 1000;
constexpr uint16_t kBorderDepth = 2001;
constexpr uint16_t kTransitionDepths[] = {2, 4, 5, 6, 7};
// Inside the album sprite A.
constexpr uint16_t kSequenceDepth = 10;
constexpr int kMaxTilt = 10;

struct TSlideshowJob {
    explicit TSlideshowJob(TBuildContext& context) : Context(context) {}
    TBuildContext& Context;
    TFlashSprite* Sequence = nullptr;
    TFlashSprite* BorderMovie = nullptr;
    TPhotoImages Images;
    int32_t Transition = 0;
    bool Album = false;
};

// The photo's place in the box: the corner plus half the space it leaves.
TPointI CentredPosition(const TProject& project, TPictureSize size) {
    return {(project.GetNumber("photowidth") - size.Width) / 2 + project.GetNumber("photox"),
            (project.GetNumber("photoheight") - size.Height) / 2 + project.GetNumber("photoy")};
}

// Step 1: the highlight of the thumbnails and the border movie, imported once.
void ImportSharedMovies(TSlideshowJob& job) {
    TBuildContext& context = job.Context;
    if (job.Album) {
        context.State.Slideshow.Highlight =
            &ImportSpriteBytes(context.Movie, LoadProgramResource(context.Folder, "mouseover"));
    }
    const int32_t border = context.Project.GetIndex("photoborderindex");
    if (BorderMovieOf(border)) {
        job.BorderMovie = &ImportSpriteFile(
            context.Movie,
            context.Folder.AssetPath(TAssetFolder::AlbumBorder, BorderMovieFileName(border)));
    }
}

// Step 3.6: the new photo's border and mask over the box, before its transition.
void PlaceFrameOfPhoto(TSlideshowJob& job, const TSlideshowPhoto& photo) {
    TFlashSprite& sequence = *job.Sequence;
    if (photo.Border) {
        sequence.RemoveObject(kBorderDepth);
        sequence.PlaceObject(photo.Border, kBorderDepth)->SetPosition(photo.X, photo.Y);
    }
    sequence.RemoveObject(kMaskDepth);
    TFlashPlaceObject* mask = sequence.PlaceObject(photo.Mask, kMaskDepth);
    mask->SetPosition(photo.X, photo.Y);
    mask->SetClipDepth(kMaskedUpTo);
}

// Steps 3.8 to 3.10: the photo itself, then its hold.
void ShowAndHold(TSlideshowJob& job, const TSlideshowPhoto& photo) {
    const TProject& project = job.Context.Project;
    TFlashSprite& sequence = *job.Sequence;
    for (uint16_t depth : kTransitionDepths) {
        sequence.RemoveObject(depth);
    }
    sequence.PlaceObject(photo.Photo, kPhotoDepth)->SetPosition(photo.X, photo.Y);
    if (!project.GetBool("photoautoplay")) {
        sequence.FrameActions().Stop();
    }
    const int32_t hold = project.GetNumber("SpeedFPS") * project.GetNumber("photodelay");
    sequence.ShowFrame(static_cast<uint16_t>(std::clamp<int32_t>(hold, 1, 0xFFFF)));
}

// Steps 3.1 to 3.5: the photo, its shapes and its border sprite; nothing when it is left out.
std::optional<TSlideshowPhoto> MakePhoto(TSlideshowJob& job, const std::string& line, int number) {
    TBuildContext& context = job.Context;
    const int tilt = context.Project.GetBool("thumbrandomr")
                         ? kMaxTilt - context.Random.Random(2 * kMaxTilt + 1)
                         : 0;
    const std::optional<TMoviePhoto> added = AddSlideshowPhoto(context, line, number, job.Images);
    if (!added) {
        return std::nullopt;
    }
    const TPointI at = CentredPosition(context.Project, added->Size);
    const TPhotoOutlines outlines =
        MakePhotoOutlines(context, added->Size.Width, added->Size.Height);
    TSlideshowPhoto photo{added->Size.Width, added->Size.Height, at.X,   at.Y, tilt,
                          added->Shape,      outlines.Mask,      nullptr};
    if (context.Project.GetIndex("photoborderindex") > kBorderNone) {
        photo.Border =
            MakeBorderSprite(context, outlines, job.BorderMovie, photo.Width, photo.Height);
    }
    return photo;
}

// Step 3: every photo of the list in order; the closing transition after the last one.
void BuildPhotoSequence(TSlideshowJob& job) {
    TBuildContext& context = job.Context;
    std::vector<TSlideshowPhoto>& photos = context.State.Slideshow.Photos;
    for (const std::string& line : context.Project.GetItems("photogallerygrid")) {
        const int index = static_cast<int>(photos.size());
        std::optional<TSlideshowPhoto> photo = MakePhoto(job, line, index + 1);
        if (!photo) {
            continue;
        }
        photos.push_back(*photo);
        PlaceFrameOfPhoto(job, *photo);
        if (index >= 1) {
            AppendTransition(context, *job.Sequence, job.Transition,
                             {photo->Photo, {photo->X, photo->Y}, index, false});
        }
        ShowAndHold(job, *photo);
        if (job.Album) {
            BuildAlbumThumbnail(context, index);
        }
    }
    if (!photos.empty()) {
        const TSlideshowPhoto& first = photos.front();
        AppendTransition(
            context, *job.Sequence, job.Transition,
            {first.Photo, {first.X, first.Y}, static_cast<int>(photos.size()) - 1, true});
    }
}

// Steps 5 and 6: the page bar (more than one grid page) and the box button.
void FinishAlbum(TSlideshowJob& job) {
    const TProject& project = job.Context.Project;
    const auto count = static_cast<int32_t>(job.Context.State.Slideshow.Photos.size());
    const int32_t perPage = project.GetNumber("galleryrow") * project.GetNumber("gallerycol");
    if (perPage > 0 && count > perPage) {
        BuildPageBar(job.Context);
    }
    BuildBoxButton(job.Context);
}

}  // namespace

void BuildSlideshowAndAlbum(TBuildContext& context) {
    const TProject& project = context.Project;
    context.Photos.BeginBuild();
    TSlideshowJob job(context);
    job.Album = project.GetBool("thumbenabled") && !project.GetItems("photogallerygrid").empty();
    job.Transition = project.GetIndex("slideshoweffect");
    ImportSharedMovies(job);
    TFlashSprite* album = context.Movie.AddSprite();
    context.State.Slideshow.Album = album;
    job.Sequence = context.Movie.AddSprite();
    BuildPhotoSequence(job);
    album->PlaceObject(job.Sequence, kSequenceDepth)->SetName("sideshow");
    if (job.Album) {
        FinishAlbum(job);
    }
    album->ShowFrame(1);
    BuildSlideshowHolder(context, *album);
}

}  // namespace brv
