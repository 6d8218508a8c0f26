#pragma once
// The sample gallery: one tab page per gallery page, each a grid of template cards that uses the
// width it is given, and a search box beside the tabs that filters the cards of every page by
// name. The cards' pictures (default_template/<name>.png) are read in the background once
// LoadPictures is called, the page on show first; a card without a picture shows its caption.
#include <QList>
#include <QTabWidget>
#include <optional>
#include <vector>

#include "project/ProgramFolder.h"

class QLabel;
class QLineEdit;

namespace brv {

class TGalleryCard;
class TGalleryPictureLoader;
struct TGalleryPage;

class TGalleryView : public QTabWidget {
    Q_OBJECT
  public:
    explicit TGalleryView(const TProgramFolder& folder, QWidget* parent = nullptr);
    ~TGalleryView() override;

    // Starts reading the pictures (after the window's start).
    void LoadPictures();
    // Shows only the cards whose caption or template name contains `text` (case ignored); the
    // page tabs count their matches. An empty text shows every card.
    void SetFilter(const QString& text);
    QLineEdit* SearchBox() const { return search_; }
    const QList<TGalleryCard*>& Cards() const { return cards_; }
    TGalleryPictureLoader& Loader() const { return *loader_; }
    // The number of template pages (the tabs after them, such as Help, are the caller's).
    int TemplatePageCount() const { return static_cast<int>(pages_.size()); }

  signals:
    void TemplatePicked(const QString& templateName);

  private:
    struct TPage {
        QString Title;
        QList<TGalleryCard*> Cards;
        QLabel* NoMatch = nullptr;
    };
    QWidget* BuildPage(TPage& page, const TGalleryPage& source, int& cardNumber);
    QString PictureFile(const QString& templateName) const;
    std::optional<QSize> StageSize(const QString& templateName) const;

    TProgramFolder folder_;
    std::vector<TPage> pages_;
    QList<TGalleryCard*> cards_;
    QLineEdit* search_;
    TGalleryPictureLoader* loader_;
};

}  // namespace brv
