#pragma once
// Pages "Memo1", "Memo2", … each with a title edit ("Topic:") and a memo ("Memo:"), named by the
// caller (topic1 … or Topic5 …).
#include <QTabWidget>
#include <vector>

#include "shell/dialogs/MemoPairs.h"

class QLineEdit;
class QPlainTextEdit;

namespace brv {

class TMemoPairPages : public QTabWidget {
    Q_OBJECT
  public:
    // One page per entry of `names`: the title edit's and the memo's object names.
    explicit TMemoPairPages(const std::vector<std::pair<QString, QString>>& names,
                            QWidget* parent = nullptr);

    std::vector<TMemoPair> Pairs() const;
    void SetPairs(const std::vector<TMemoPair>& pairs);

  private:
    std::vector<std::pair<QLineEdit*, QPlainTextEdit*>> fields_;
};

}  // namespace brv
