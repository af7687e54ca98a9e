/*
 * Lays out windows of read-only text at fixed sizes, with a button at the foot that unloads the
 * form. Build makes one heading and one box, while BuildSections measures all its headings first
 * and then shares the remaining height equally among the boxes. Both set Label4 and cmdReturn and
 * return boxes that the form owns as their parent.
 */
#include "platform/qt/text_form.h"

#include <algorithm>

#include "platform/qt/controls.h"
#include "platform/qt/program_icon.h"

namespace kv {

namespace {

void MakeHeading(QLabel* label) {
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label->setFont(f);
}

QPlainTextEdit* NewTextBox(QWidget* parent, const QString& name, const QString& text) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setPlainText(text);
    return box;
}

}  // namespace

QPlainTextEdit* TextForm::Build(const char* caption, const char* heading, const char* textName,
                                const QString& text, int top) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    SetCaption(caption);
    Move(0, 0, 9600, 7800);
    Label4 = NewLabel(this, "Label4", heading, 240, 120, 9120, 360);
    MakeHeading(Label4);
    auto* box = NewTextBox(this, textName, text);
    // The box ends at 7080 whatever `top` is, 120 above the button at 7200: a `top` of 600 gives a
    // height of 6480.
    PlaceTwips(box, 240, top, 9120, 7800 - top - 720);
    cmdReturn = NewButton(this, "cmdReturn", "&Return", 8040, 7800 - 600, 1320, 420);
    // Return and the close box both just close the text.
    connect(cmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
    return box;
}

std::vector<QPlainTextEdit*> TextForm::BuildSections(const QString& caption,
                                                     const std::vector<Section>& sections,
                                                     const char* returnName, const QString& returnCaption) {
    constexpr int kWidth = 11400, kHeight = 8700, kMargin = 240, kHeadingHeight = 420, kGap = 120;
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    SetCaption(caption.toStdString());
    Move(0, 0, kWidth, kHeight);
    // Stays null when the first section has no heading, even if later ones do.
    Label4 = nullptr;

    // A long heading wraps onto as many lines as it needs (about 85 characters to a line).
    auto headingHeight = [](const QString& h) {
        // Taking one off before dividing keeps 85 characters on one line (420) and moves to two
        // (840) at 86. An empty heading takes no height.
        return h.isEmpty() ? 0 : kHeadingHeight * (1 + static_cast<int>(h.size() - 1) / 85);
    };
    int headings = 0;
    for (const Section& s : sections) headings += headingHeight(s.heading);
    // At least one, so that an empty list does not divide by zero below.
    const int count = std::max<int>(1, static_cast<int>(sections.size()));
    const int bottom = kHeight - 720;
    // Two sections with one-line headings leave 7980 - 240 - 840 - 120 = 6780, so each box gets
    // 3390.
    const int boxSpace = bottom - kMargin - headings - (count - 1) * kGap;
    const int boxHeight = boxSpace / count;

    std::vector<QPlainTextEdit*> boxes;
    // Only half the margin is used above the first section, so the last box ends about 120 above
    // `bottom`.
    int y = kMargin / 2;
    int n = 0;
    for (const Section& s : sections) {
        ++n;
        if (!s.heading.isEmpty()) {
            // Numbers follow the section, not the headings shown: the second section's label is
            // Label5 even when the first has none.
            const QByteArray name = n == 1 ? QByteArray("Label4") : "Label" + QByteArray::number(n + 3);
            const int height = headingHeight(s.heading);
            QLabel* label =
                NewLabel(this, name.constData(), s.heading, kMargin, y, kWidth - 2 * kMargin, height - 60);
            label->setWordWrap(true);
            MakeHeading(label);
            if (n == 1) Label4 = label;
            // The label is 60 shorter than this step, which leaves a small gap above its box.
            y += height;
        }
        auto* box = NewTextBox(this, "Text" + QString::number(n), s.text);
        QFont f = box->font();
        f.setPointSizeF(f.pointSizeF() * 1.1);  // long texts read more easily a size up
        box->setFont(f);
        PlaceTwips(box, kMargin, y, kWidth - 2 * kMargin, boxHeight);
        boxes.push_back(box);
        y += boxHeight + kGap;
    }
    cmdReturn = NewButton(this, returnName, returnCaption, kWidth - kMargin - 1320, kHeight - 600, 1320, 420);
    SetCancelButton(cmdReturn);
    connect(cmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
    return boxes;
}

}  // namespace kv
