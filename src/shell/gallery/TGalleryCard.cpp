/*
 * Draws a gallery template as a clickable card and fits pictures to the card's size. SetPicture
 * stores a fitted picture with a matching ground colour and asks for a repaint; paintEvent then
 * layers picture, caption and outline. The stage size is fetched only when a description is
 * wanted.
 */
#include "shell/gallery/TGalleryCard.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <cmath>

namespace brv {
namespace {

constexpr int kCaptionBand = 22;
constexpr qreal kCorner = 5;
const QColor kGround(43, 47, 56);  // behind a picture that does not fill the card
constexpr int kGroundDarker = 160;
const QColor kBand(255, 255, 255, 225);    // the caption's band on the picture
const QColor kCaptionColour(16, 50, 170);  // bold blue on the band
const QColor kHover(255, 190, 40);

}  // namespace

// For a box of 168 by 100 at ratio 1.5 the target is 252 by 150 device pixels. A picture of 800 by
// 600 becomes 200 by 150, which counts as about 133 by 100 logical pixels.
QImage FitPicture(const QImage& picture, QSize box, qreal pixelRatio) {
    if (picture.isNull()) {
        return {};
    }
    const QSize device(static_cast<int>(std::lround(box.width() * pixelRatio)),
                       static_cast<int>(std::lround(box.height() * pixelRatio)));
    QImage fitted = picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(pixelRatio);
    return fitted;
}

TGalleryCard::TGalleryCard(const QString& caption, const QString& templateName,
                           TStageSize stageSize, QWidget* parent)
    : QToolButton(parent), stageSize_(std::move(stageSize)) {
    setText(caption);
    setProperty("templateName", templateName);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize);
    // Makes Qt repaint the card when the mouse enters or leaves, which the lit outline relies on.
    setAttribute(Qt::WA_Hover);
    setAccessibleName(caption);
}

void TGalleryCard::SetPicture(const QImage& picture) {
    picture_ = picture;
    // Where the picture does not fill the card, a darker shade of its own average colour.
    ground_ = picture.isNull()
                  ? kGround
                  : picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .pixelColor(0, 0)
                        .darker(kGroundDarker);
    // A picture with transparent parts can average to a translucent colour, but the ground has to
    // cover the card.
    ground_.setAlpha(255);
    update();
}

QString TGalleryCard::Description() {
    if (!stageRead_ && stageSize_) {
        // Set before the call and whatever it returns, so an unknown size is not looked up again
        // at each tooltip.
        stageRead_ = true;
        stage_ = stageSize_(TemplateName());
    }
    QString description = tr("%1 - %2.fls").arg(Caption(), TemplateName());
    if (stage_) {
        description += tr(", %1 x %2 pixels").arg(stage_->width()).arg(stage_->height());
    }
    return description;
}

bool TGalleryCard::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Description(), this);
        return true;
    }
    return QToolButton::event(event);
}

void TGalleryCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The inset leaves room for the part of the pen that falls outside the path.
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath outline;
    outline.addRoundedRect(card, kCorner, kCorner);
    painter.setClipPath(outline);
    PaintPicture(painter, rect());
    PaintCaption(painter, rect());
    // The clip rounds the corners of picture and band; left on, it would cut off the outer half of
    // the outline.
    painter.setClipping(false);
    const bool lit = underMouse() || hasFocus();
    painter.setPen(QPen(lit ? kHover : QColor(0, 0, 0, 70), lit ? 2.5 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    if (isDown()) {
        painter.fillPath(outline, QColor(0, 0, 0, 50));
    }
}

void TGalleryCard::PaintPicture(QPainter& painter, const QRect& area) const {
    if (picture_.isNull()) {
        // No picture (yet): a quiet ground of the card's own hue.
        const int hue = static_cast<int>(qHash(TemplateName()) % 360);
        // The hue depends only on the template name, so it stays the same from one repaint to the
        // next.
        QLinearGradient ground(area.topLeft(), area.bottomRight());
        ground.setColorAt(0, QColor::fromHsv(hue, 60, 235));
        ground.setColorAt(1, QColor::fromHsv(hue, 90, 200));
        painter.fillRect(area, ground);
        return;
    }
    painter.fillRect(area, ground_);
    // The logical size is used for centring; the raw pixel size would be too large on a scaled
    // screen.
    const QSizeF shown = picture_.deviceIndependentSize();
    const QRectF target(area.x() + (area.width() - shown.width()) / 2,
                        area.y() + (area.height() - shown.height()) / 2, shown.width(),
                        shown.height());
    painter.drawImage(target, picture_);
}

void TGalleryCard::PaintCaption(QPainter& painter, const QRect& area) const {
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // QRect::bottom() is inclusive: on a card 100 high it is 99, so the band starts at 78 and
    // fills the last 22 rows.
    const QRect band(area.left(), area.bottom() + 1 - kCaptionBand, area.width(), kCaptionBand);
    if (!picture_.isNull()) {
        painter.fillRect(band, kBand);
    }
    painter.setPen(kCaptionColour);
    // Without a picture the caption is centred on the whole card; otherwise it keeps 6 pixels free
    // at each side of the band.
    const QRect text = picture_.isNull() ? area : band.adjusted(6, 0, -6, 0);
    const QString shown = painter.fontMetrics().elidedText(Caption(), Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignCenter, shown);
}

}  // namespace brv
