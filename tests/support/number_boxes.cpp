/*
 * Gathers the number boxes of a live form and, by text search, the source files that mention them,
 * and gives tests a fixture that records each message box and answers it OK.
 */
#include "support/number_boxes.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "platform/qt/typed_box.h"
#include "support/sample_screens.h"

namespace kv::test {

std::vector<QLineEdit*> NumberBoxes(QWidget* form) {
    std::vector<QLineEdit*> boxes;
    // isVisible needs the form and its parents shown, so a form not yet shown yields an empty
    // list.
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        if (HeldToKeyRule(box) && !NumberBoxName(box).empty() && box->isVisible() && !box->isReadOnly())
            boxes.push_back(box);
    return boxes;
}

std::set<std::string> SourcesWithNumberBoxes() {
    std::set<std::string> files;
    QDirIterator it(QString::fromStdString(SourceDir() + "/src"), {"*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("BoxHolds::Number"))
            files.insert(QFileInfo(f).fileName().toStdString());
    }
    // Names carry no folder, so files of the same name merge into one entry.
    return files;
}

void NumberBoxSweep::SetUp() {
    ScreenTest::SetUp();
    oldMsg_ = SetMsgBoxHandler([this](const std::string& text, int, const std::string& caption) {
        // Recorded first, so onMessage_ already finds this message in shown_.
        shown_.push_back(caption + ": " + text);
        if (onMessage_) onMessage_();
        return vbOK;
    });
}

void NumberBoxSweep::TearDown() {
    SetMsgBoxHandler(oldMsg_);
    ScreenTest::TearDown();
}

}  // namespace kv::test
