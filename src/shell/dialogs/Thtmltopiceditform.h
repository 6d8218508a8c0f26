#pragma once
// "HTML Topic": the web pages' titles and texts, and the style of their topic movies. Each page's
// five topics are shown as fields (a title and a text each); the page text they are stored in, a
// run of tagged parts, keeps its form: an edited field changes only its own part.
#include "shell/dialogs/PropertyDialog.h"
#include "site/PageMemoForm.h"

namespace brv {

class TPreviewPlayer;

class Thtmltopiceditform : public TPropertyDialog {
    Q_OBJECT
  public:
    Thtmltopiceditform(TProject& project, const TProgramFolder& folder, QWidget* parent = nullptr);

    void UpdateControls() override;
    TPreviewPlayer* Preview() const { return preview_; }

  protected:
    void BeforeShow() override;

  private:
    QWidget* StyleGroups();
    QWidget* TopicPage(int page);
    void ShowFields();
    std::string StoredText(int page) const;
    void StorePart(int page, int topic, TPagePart part, const QString& value);
    void EditPage(int page);
    void PreviewEffect(int effect);

    TPreviewPlayer* preview_;
};

}  // namespace brv
