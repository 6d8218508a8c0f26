#include "shell/TPickerImages.h"

#include <QImageReader>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "project/ProgramFolder.h"
#include "project/catalogue/EffectCatalogue.h"

namespace brv {
namespace {

struct TIconStrip {
    QList<QPixmap> TPickerImages::*List;
    const char* File;
    QSize Size;
    int DonePercent;
};

constexpr int kStripsStart = 20;
const TIconStrip kIconStrips[] = {
    {&TPickerImages::bssoundimage, "bssoundimage.gif", {100, 55}, 23},
    {&TPickerImages::Percentloaderimage, "Percentloaderimage.gif", {100, 55}, 24},
    {&TPickerImages::slideshowimage, "slideshowimage.gif", {60, 50}, 24},
    {&TPickerImages::Mouseasimages, "Mouseasimages.gif", {100, 55}, 25},
};
constexpr int kSlotOneStart = 20;  // slot 1 runs from 20% ...
constexpr int kSlotTwoStart = 50;  // ... slot 2 from 50%, both over 30 points of the slot-1 count
constexpr int kSlotSpan = 30;

// Reads each picture file once: slots 2 and 3 show many of slot 1's thumbnails.
class TPictureCache {
  public:
    TPictureCache(const TProgramFolder& folder, QStringList& missing)
        : folder_(folder), missing_(missing) {}

    // The picture of an asset folder name ("mc_thumb\\x.gif"), or a null pixmap.
    QPixmap Read(const std::string& name) {
        const QString key = QString::fromStdString(name);
        const auto known = cache_.constFind(key);
        if (known != cache_.constEnd()) {
            return *known;
        }
        QPixmap picture;
        std::string relative = name;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const auto slash = relative.find('/');
        const auto file =
            slash == std::string::npos
                ? std::optional<std::filesystem::path>{}
                : folder_.FindAsset(TAssetFolder::McThumb, relative.substr(slash + 1));
        if (file) {
            QImageReader reader(QString::fromStdString(file->string()));
            picture = QPixmap::fromImage(reader.read());
        }
        if (picture.isNull()) {
            missing_.append(key);
        }
        cache_.insert(key, picture);
        return picture;
    }

  private:
    const TProgramFolder& folder_;
    QStringList& missing_;
    QHash<QString, QPixmap> cache_;
};

QPixmap Thumbnail(TPictureCache& cache, int32_t slot, int32_t index) {
    const std::string name = EffectThumbnailName(slot, index);
    QPixmap picture = index == 0 ? QPixmap() : cache.Read(name);
    return picture.isNull() ? cache.Read(std::string(kNoEffectThumbnail)) : picture;
}

}  // namespace

QList<QPixmap> CutStrip(const QPixmap& strip, QSize size) {
    QList<QPixmap> images;
    for (int x = 0; size.width() > 0 && x + size.width() <= strip.width(); x += size.width()) {
        images.append(strip.copy(x, 0, size.width(), size.height()));
    }
    return images;
}

TPickerImages ReadPickerImages(const TProgramFolder& folder, const QStringList& htmlTemplates,
                               const std::function<void(int)>& progress) {
    TPickerImages images;
    TPictureCache cache(folder, images.Missing);
    progress(kStripsStart);
    for (const TIconStrip& strip : kIconStrips) {
        const QPixmap picture = cache.Read(std::string("mc_thumb\\") + strip.File);
        images.*strip.List = CutStrip(picture, strip.Size);
        progress(strip.DonePercent);
    }
    images.HtmlTemplateNames = htmlTemplates;
    for (const QString& name : htmlTemplates) {
        images.htmlpageimage.append(cache.Read("mc_thumb\\html" + name.toStdString() + ".bmp"));
    }
    const int32_t slotOneCount = EffectListSize(1);
    for (int32_t i = 0; i < slotOneCount; ++i) {
        if (i % 32 == 0) {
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

}  // namespace brv
