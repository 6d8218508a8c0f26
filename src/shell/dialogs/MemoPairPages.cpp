/*
 * Builds one tab per name pair and remembers its two editors in tab order, so that entry i of a
 * pair list belongs to tab i in both directions.
 */
#include "shell/dialogs/MemoPairPages.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "project/TextFunctions.h"

namespace brv {

TMemoPairPages::TMemoPairPages(const std::vector<std::pair<QString, QString>>& names,
                               QWidget* parent)
    : QTabWidget(parent) {
    for (const auto& [topicName, memoName] : names) {
        auto* topic = new QLineEdit;
        topic->setObjectName(topicName);
        auto* memo = new QPlainTextEdit;
        memo->setObjectName(memoName);
        memo->setMinimumSize(420, 180);
        auto* page = new QWidget;
        auto* layout = new QFormLayout(page);
        layout->addRow(tr("Topic:"), topic);
        layout->addRow(tr("Memo:"), memo);
        // The count is read before the page is added, so the first tab is "Memo1".
        addTab(page, tr("Memo%1").arg(count() + 1));
        // These pointers do not own the editors; their page does, through Qt's parent link.
        fields_.emplace_back(topic, memo);
    }
}

std::vector<TMemoPair> TMemoPairPages::Pairs() const {
    std::vector<TMemoPair> pairs;
    for (const auto& [topic, memo] : fields_) {
        // The editor separates lines with a bare line feed, so breaks are normalized before the
        // text leaves; SetPairs goes the other way.
        pairs.push_back(
            {topic->text().toStdString(), NormalizeLineBreaks(memo->toPlainText().toStdString())});
    }
    return pairs;
}

void TMemoPairPages::SetPairs(const std::vector<TMemoPair>& pairs) {
    // Stops at the shorter side: surplus pairs are ignored, and surplus pages keep their text.
    for (size_t i = 0; i < fields_.size() && i < pairs.size(); ++i) {
        fields_[i].first->setText(QString::fromStdString(pairs[i].Topic));
        fields_[i].second->setPlainText(
            QString::fromStdString(ReplaceAll(pairs[i].Memo, "\r\n", "\n")));
    }
    setCurrentIndex(0);
}

}  // namespace brv
