/*
 * Decodes the picker pictures from disk into images, then turns those into pixmaps in a separate
 * pass. One cache serves a whole read, so a picture asked for by many items is decoded once and
 * its copies share their data; the pixmap pass relies on that sharing. Strips are read first, then
 * template icons, then slot thumbnails. Names the cache cannot turn into a picture are added to
 * the result's own Missing list.
 */
#include "shell/TPickerImages.h"

#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "project/ProgramFolder.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {
namespace {

struct TIconStrip {
    QList<QImage> TPickerPictures::*List;
    TIconStripFile Strip;
    int DonePercent;
};

constexpr int kStripsStart = 20;
const TIconStrip kIconStrips[] = {
    {&TPickerPictures::bssoundimage, kSoundControlStrip, 23},
    {&TPickerPictures::Percentloaderimage, kPreloaderStrip, 24},
    {&TPickerPictures::slideshowimage, kBorderStrip, 24},
    {&TPickerPictures::Mouseasimages, kMouseEffectStrip, 25},
};
constexpr int kSlotOneStart = 20;  // slot 1 runs from 20% ...
constexpr int kSlotTwoStart = 50;  // ... slot 2 from 50%, both over 30 points of the slot-1 count
constexpr int kSlotSpan = 30;
constexpr qreal kPagePictureScale = 2;  // page template pictures are twice their icon's size

// Reads each picture file once: slots 2 and 3 show many of slot 1's thumbnails.
class TPictureCache {
  public:
    // Keeps references to both arguments, so the folder and the list must outlive the cache.
    TPictureCache(const TProgramFolder& folder, QStringList& missing)
        : folder_(folder), missing_(missing) {}

    // The picture of an asset folder name ("mc_thumb\\x.gif"), or a null image.
    QImage Read(const std::string& name) {
        const QString key = QString::fromStdString(name);
        // A null image is cached as well: a file that failed is neither tried nor listed a second
        // time.
        const auto known = cache_.constFind(key);
        if (known != cache_.constEnd()) {
            return *known;
        }
        QImage picture;
        std::string relative = name;
        // Backslashes become slashes and the part up to the first one is dropped, so
        // "mc_thumb\x.gif" is looked up as "x.gif". A name without a separator is not looked up
        // and counts as missing.
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const auto slash = relative.find('/');
        const auto file =
            slash == std::string::npos
                ? std::optional<std::filesystem::path>{}
                : folder_.FindAsset(TAssetFolder::McThumb, relative.substr(slash + 1));
        if (file) {
            QImageReader reader(QString::fromStdString(file->string()));
            picture = reader.read();
        }
        // A file that is found but cannot be decoded is listed too, since read() then gives a null
        // image.
        if (picture.isNull()) {
            missing_.append(key);
        }
        cache_.insert(key, picture);
        return picture;
    }

  private:
    const TProgramFolder& folder_;
    QStringList& missing_;
    QHash<QString, QImage> cache_;
};

QImage Thumbnail(TPictureCache& cache, int32_t slot, int32_t index) {
    const std::string name = EffectThumbnailName(slot, index);
    // Item 0 goes straight to the no-effect picture without trying its own name. Another item
    // whose file fails is listed in Missing and then shows that same picture.
    QImage picture = index == 0 ? QImage() : cache.Read(name);
    return picture.isNull() ? cache.Read(std::string(kNoEffectThumbnail)) : picture;
}

// The browser's picture of a page template (twice the list's icon size), else its drawn icon.
QImage PageTemplatePicture(const TProgramFolder& folder, const QString& name,
                           TPictureCache& cache) {
    const auto rendered = folder.FindAsset(TAssetFolder::McThumb,
                                           "pickers/pagetemplates/" + name.toStdString() + ".png");
    QImage picture =
        rendered ? QImageReader(QString::fromStdString(rendered->string())).read() : QImage();
    // Only the fallback goes through the cache, so a template lands in Missing when both pictures
    // fail, under the name of its .bmp icon.
    if (picture.isNull()) {
        return cache.Read("mc_thumb\\html" + name.toStdString() + ".bmp");
    }
    picture.setDevicePixelRatio(kPagePictureScale);
    return picture;
}

}  // namespace

QList<QImage> CutStrip(const QImage& strip, QSize size) {
    QList<QImage> images;
    // The width test prevents an endless loop, as x would not advance by 0. A strip 250 wide cut
    // into 100s gives images at 0 and 100 and leaves out the last 50 pixels; a null strip gives an
    // empty list.
    for (int x = 0; size.width() > 0 && x + size.width() <= strip.width(); x += size.width()) {
        images.append(strip.copy(x, 0, size.width(), size.height()));
    }
    return images;
}

TPickerPictures ReadPickerPictures(const TProgramFolder& folder, const QStringList& htmlTemplates,
                                   const std::function<void(int)>& progress) {
    TPickerPictures images;
    TPictureCache cache(folder, images.Missing);
    progress(kStripsStart);
    for (const TIconStrip& strip : kIconStrips) {
        const QImage picture = cache.Read(std::string("mc_thumb\\") + strip.Strip.File);
        images.*strip.List = CutStrip(picture, strip.Strip.Cell);
        progress(strip.DonePercent);
    }
    images.HtmlTemplateNames = htmlTemplates;
    for (const QString& name : htmlTemplates) {
        // Appended even when null, so that icon and name keep the same index.
        images.htmlpageimage.append(PageTemplatePicture(folder, name, cache));
    }
    const int32_t slotOneCount = EffectListSize(1);
    for (int32_t i = 0; i < slotOneCount; ++i) {
        if (i % 32 == 0) {
            // Multiplied before dividing, as the integer quotient i / slotOneCount would be 0
            // throughout. With 320 items, item 160 reports 160 * 30 / 320 + 20 = 35.
            progress(i * kSlotSpan / slotOneCount + kSlotOneStart);
        }
        images.PageEffectIDimage.append(Thumbnail(cache, 1, i));
    }
    const int32_t slotTwoCount = EffectListSize(2);
    for (int32_t i = 0; i < slotTwoCount; ++i) {
        if (i % 32 == 0) {
            progress(i * kSlotSpan / slotOneCount + kSlotTwoStart);
        }
        images.PageEffectID2image.append(Thumbnail(cache, 2, i));
    }
    images.PageEffectID3image = images.PageEffectID2image;
    images.Missing.removeDuplicates();
    return images;
}

TPickerImages ToPickerImages(const TPickerPictures& pictures) {
    QHash<qint64, QPixmap> made;  // by the image's shared data
    const auto convert = [&made](const QList<QImage>& images) {
        QList<QPixmap> pixmaps;
        pixmaps.reserve(images.size());
        for (const QImage& image : images) {
            // Copies of one image have the same key, so fifty items showing the no-effect picture
            // share one pixmap. Null images have key 0 and share one null pixmap.
            auto known = made.constFind(image.cacheKey());
            if (known == made.constEnd()) {
                known = made.insert(image.cacheKey(), QPixmap::fromImage(image));
            }
            pixmaps.append(*known);
        }
        return pixmaps;
    };
    TPickerImages images;
    images.PageEffectIDimage = convert(pictures.PageEffectIDimage);
    images.PageEffectID2image = convert(pictures.PageEffectID2image);
    images.PageEffectID3image = images.PageEffectID2image;
    images.bssoundimage = convert(pictures.bssoundimage);
    images.Percentloaderimage = convert(pictures.Percentloaderimage);
    images.slideshowimage = convert(pictures.slideshowimage);
    images.Mouseasimages = convert(pictures.Mouseasimages);
    images.HtmlTemplateNames = pictures.HtmlTemplateNames;
    images.htmlpageimage = convert(pictures.htmlpageimage);
    images.Missing = pictures.Missing;
    return images;
}

TPickerImages ReadPickerImages(const TProgramFolder& folder, const QStringList& htmlTemplates,
                               const std::function<void(int)>& progress) {
    return ToPickerImages(ReadPickerPictures(folder, htmlTemplates, progress));
}

}  // namespace brv
