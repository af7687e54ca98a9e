#include "platform/qt/typed_box.h"

#include <QLineEdit>
#include <memory>

#include "platform/qt/controls.h"

namespace kv {

void KeepInsertionsToKeyRule(QLineEdit* box, std::function<bool(const QString& text, int key)> accept) {
    // The text before the user's edit: textEdited comes before textChanged, and a text put right here is
    // followed by the edit's own, stale textChanged, so the box is asked rather than the signal.
    auto before = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box, before] { *before = box->text(); });
    QObject::connect(box, &QLineEdit::textEdited, box, [box, before, accept = std::move(accept)] {
        const QString now = box->text();
        const QString& was = *before;
        qsizetype head = 0;
        while (head < now.size() && head < was.size() && now[head] == was[head]) ++head;
        qsizetype tail = 0;
        while (tail < now.size() - head && tail < was.size() - head &&
               now[now.size() - 1 - tail] == was[was.size() - 1 - tail])
            ++tail;
        const QString inserted = now.mid(head, now.size() - head - tail);
        QString kept;
        bool refused = false;
        for (qsizetype i = 0; i < inserted.size(); ++i) {
            // An emoji's two halves stand or fall together.
            const qsizetype n = inserted[i].isHighSurrogate() && i + 1 < inserted.size() ? 2 : 1;
            if (accept(now.left(head) + kept + now.right(tail), inserted[i].unicode()))
                kept += inserted.mid(i, n);
            else
                refused = true;
            i += n - 1;
        }
        if (!refused) return;
        box->setText(now.left(head) + kept + now.right(tail));
        box->setCursorPosition(static_cast<int>(head + kept.size()));
        box->setModified(true);
        ScreenBeep();
    });
}

}  // namespace kv
