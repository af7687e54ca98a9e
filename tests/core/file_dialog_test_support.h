#pragma once
// The fixture of the Open and Save As dialog tests: the shell fixture with a save folder in the temporary
// home that holds a copy of the piston sample, and the clicks a user makes in the folder and file lists.
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/experiment_record.h"
#include "core/screens/shared_state.h"
#include "file_test_support.h"
#include "platform/qt/file_lists.h"
#include "shell_test_support.h"

namespace kv::test {

inline std::string SamplePath(const std::string& name) {
    const char* root = std::getenv("KV_SOURCE_DIR");
    return std::string(root ? root : ".") + "/data/samples/" + name;
}

class FileDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        saves_ = HomeDir() + "/Kestrava-4";
        std::filesystem::create_directories(saves_ + "/Older runs");
        std::filesystem::copy_file(SamplePath("Piston.kvw"), saves_ + "/Piston.kvw");
        WriteIni("[Paths]\nDataPath=" + HomeDir() + "/data/\nSAVEPATH=" + saves_ + "\n");
        Rec.SavePath = saves_;
    }
    // The save folder (no trailing '/').
    const std::string& Saves() const { return saves_; }

    // A double click as the item views see it: a click, then the press that the system reports as double.
    static void DoubleClick(QWidget* w, QPoint at) {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    }
    // Double-clicks a folder of the list by its name, as the user moves to it.
    static void OpenFolder(FolderList* list, const QString& name) {
        const QList<QTreeWidgetItem*> items = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list->doItemsLayout();
        list->scrollToItem(items[0]);
        const QPoint at = list->visualItemRect(items[0]).center();
        DoubleClick(list->viewport(), at);
        Pump();
    }
    // Clicks a file of the list by its name as listed.
    static void PickFile(FileList* list, const QString& name, bool twice = false) {
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list->doItemsLayout();
        const QPoint at = list->visualItemRect(items[0]).center();
        if (twice)
            DoubleClick(list->viewport(), at);
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static std::vector<std::string> Listed(const FileList* list) {
        std::vector<std::string> names;
        for (int i = 0; i < list->ListCount(); ++i) names.push_back(list->List(i));
        return names;
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
    }

  private:
    std::string saves_;
};

}  // namespace kv::test
