/*
 * Builds the tabbed template gallery and keeps its cards, pictures and filter in step. The
 * constructor turns each gallery page into a scrollable tab and puts every card both into its
 * page's list and into one flat list across the pages. A card's index in the flat list is its
 * number in a picture request, and the loader's signal brings that number back, so the order of
 * the list must not change once reading has begun. Filtering goes through the page lists instead.
 */
#include "shell/gallery/TGalleryView.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "project/GalleryTemplates.h"
#include "project/Project.h"
#include "project/ProjectReader.h"
#include "shell/gallery/TFlowLayout.h"
#include "shell/gallery/TGalleryCard.h"
#include "shell/gallery/TGalleryPictureLoader.h"

namespace brv {
namespace {

constexpr int kCardSpacing = 6;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool Matches(const TGalleryCard& card, const QString& text) {
    return text.isEmpty() || card.Caption().contains(text, Qt::CaseInsensitive) ||
           card.TemplateName().contains(text, Qt::CaseInsensitive);
}

}  // namespace

TGalleryView::TGalleryView(const TProgramFolder& folder, QWidget* parent)
    : QTabWidget(parent),
      folder_(folder),
      search_(new QLineEdit),
      loader_(new TGalleryPictureLoader(this)) {
    setObjectName(QStringLiteral("suiPageControl2"));
    setUsesScrollButtons(true);
    int cardNumber = 0;
    pages_.reserve(GalleryPages().size());
    for (const TGalleryPage& source : GalleryPages()) {
        // The entry is stored before BuildPage runs, because that call fills its card list and
        // NoMatch label in place.
        pages_.push_back({Q(source.Title), {}, nullptr});
        addTab(BuildPage(pages_.back(), source, cardNumber), pages_.back().Title);
    }
    search_->setObjectName(QStringLiteral("gallerysearch"));
    search_->setPlaceholderText(tr("Search templates"));
    search_->setToolTip(tr("Shows the templates whose name contains this text, on every page"));
    search_->setClearButtonEnabled(true);
    search_->setMinimumWidth(180);
    setCornerWidget(search_, Qt::TopRightCorner);
    connect(search_, &QLineEdit::textChanged, this, &TGalleryView::SetFilter);
    connect(loader_, &TGalleryPictureLoader::PictureReady, this,
            [this](int card, const QImage& picture) { cards_[card]->SetPicture(picture); });
}

// The base class deletes child objects only after this class's members are gone, so without the
// explicit delete the loader would outlive cards_.
TGalleryView::~TGalleryView() {
    delete loader_;  // stops the reading before the cards it hands pictures to go
}

QWidget* TGalleryView::BuildPage(TPage& page, const TGalleryPage& source, int& cardNumber) {
    auto* panels = new QWidget;
    auto* box = new QVBoxLayout(panels);
    box->setContentsMargins(kCardSpacing, kCardSpacing, kCardSpacing, kCardSpacing);
    auto* flow = new TFlowLayout(nullptr, kCardSpacing);
    box->addLayout(flow);
    page.NoMatch = new QLabel;
    page.NoMatch->setObjectName(QStringLiteral("gallerynomatch"));
    page.NoMatch->hide();
    box->addWidget(page.NoMatch);
    box->addStretch(1);
    const auto stageSize = [this](const QString& name) { return StageSize(name); };
    for (const TGalleryItem& item : source.Items) {
        const QString name = QString::fromStdString(GalleryTemplateName(item));
        auto* card = new TGalleryCard(Q(item.Caption), name, stageSize, panels);
        // The count runs on across pages and is raised before use, so names start at 1 while
        // indexes start at 0: suiImagePanel1 is cards_[0].
        card->setObjectName(QStringLiteral("suiImagePanel%1").arg(++cardNumber));
        connect(card, &QToolButton::clicked, this, [this, name] { emit TemplatePicked(name); });
        flow->addWidget(card);
        page.Cards.append(card);
        cards_.append(card);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(panels);
    // The panel follows the width of the scroll area, so the flow layout can rewrap the cards and
    // no horizontal bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

QString TGalleryView::PictureFile(const QString& templateName) const {
    return QString::fromStdString(
        (folder_.Folder(TAssetFolder::DefaultTemplate) / (templateName.toStdString() + ".png"))
            .string());
}

// Loads the whole template project into a temporary one just to read two numbers; a standard
// exception on the way yields no size.
std::optional<QSize> TGalleryView::StageSize(const QString& templateName) const {
    try {
        TProject project;
        LoadProject(
            project,
            folder_.Folder(TAssetFolder::DefaultTemplate) / (templateName.toStdString() + ".fls"),
            folder_);
        return QSize(project.GetNumber("SWFWidth"), project.GetNumber("SWFHeight"));
    } catch (const std::exception&) {
        return std::nullopt;  // the tooltip then names the template alone
    }
}

void TGalleryView::LoadPictures() {
    // The page on show first, then the others in tab order.
    std::vector<TGalleryPictureLoader::TRequest> requests;
    // The index is -1 without a tab, and can point at a tab the caller added after the template
    // pages; with 5 pages, index 6 becomes 4.
    const int shown = std::clamp(currentIndex(), 0, TemplatePageCount() - 1);
    for (int step = 0; step < TemplatePageCount(); ++step) {
        // The remainder wraps round: with 4 pages and page 2 on show, the order is 2, 3, 0, 1.
        for (TGalleryCard* card : pages_[(shown + step) % TemplatePageCount()].Cards) {
            requests.push_back(
                {static_cast<int>(cards_.indexOf(card)), PictureFile(card->TemplateName())});
        }
    }
    loader_->Load(std::move(requests), TGalleryCard::kSize, devicePixelRatioF());
}

void TGalleryView::SetFilter(const QString& text) {
    const QString wanted = text.trimmed();
    std::vector<int> matches(pages_.size(), 0);
    for (size_t p = 0; p < pages_.size(); ++p) {
        TPage& page = pages_[p];
        for (TGalleryCard* card : page.Cards) {
            const bool match = Matches(*card, wanted);
            card->setVisible(match);
            // Counted from the match itself, since isVisible() is false for cards on tabs that are
            // not in front.
            matches[p] += match ? 1 : 0;
        }
        setTabText(static_cast<int>(p),
                   wanted.isEmpty() ? page.Title
                                    : QStringLiteral("%1 (%2)").arg(page.Title).arg(matches[p]));
        page.NoMatch->setText(tr("No template on this page has \"%1\" in its name.").arg(wanted));
        page.NoMatch->setVisible(matches[p] == 0);
    }
    // From a page without matches to the first page with some.
    const int current = currentIndex();
    // Tabs after the template pages are left alone, and the current page stays when nothing
    // matches anywhere. Counts of 0, 0 and 4 with page 0 in front lead to page 2.
    if (current >= 0 && current < TemplatePageCount() && matches[current] == 0) {
        const auto first =
            std::find_if(matches.begin(), matches.end(), [](int n) { return n > 0; });
        if (first != matches.end()) {
            setCurrentIndex(static_cast<int>(first - matches.begin()));
        }
    }
}

}  // namespace brv
