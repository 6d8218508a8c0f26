#pragma once
// One template of the gallery as a card: its picture fitted into the card on a dark ground, the
// caption in bold on a band across the picture's foot, and a tooltip that names the template and
// its stage size. Until its picture has been read (or where there is none) the card shows the
// caption alone on a quiet ground. A click picks the template.
#include <QImage>
#include <QToolButton>
#include <functional>
#include <optional>

namespace brv {

class TGalleryCard : public QToolButton {
    Q_OBJECT
  public:
    // The card's size on the screen, in logical pixels.
    static constexpr QSize kSize{168, 100};

    // The stage size of a template, read when the tooltip is first asked for (nothing: unknown).
    using TStageSize = std::function<std::optional<QSize>(const QString& templateName)>;

    TGalleryCard(const QString& caption, const QString& templateName, TStageSize stageSize,
                 QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    QString TemplateName() const { return property("templateName").toString(); }
    // A picture already fitted into kSize at the screen's pixel ratio (its devicePixelRatio set).
    void SetPicture(const QImage& picture);
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    // "Setsquare - setquare.fls, 550 x 400 pixels" (the size once known).
    QString Description();

    QSize sizeHint() const override { return kSize; }
    QSize minimumSizeHint() const override { return kSize; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintPicture(QPainter& painter, const QRect& area) const;
    void PaintCaption(QPainter& painter, const QRect& area) const;

    QImage picture_;
    QColor ground_;
    TStageSize stageSize_;
    std::optional<QSize> stage_;
    bool stageRead_ = false;
};

// `picture` scaled smoothly to fit `box` (logical pixels) at `pixelRatio`, keeping its shape;
// the result carries the pixel ratio. A null picture stays null.
QImage FitPicture(const QImage& picture, QSize box, qreal pixelRatio);

}  // namespace brv
