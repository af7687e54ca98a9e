#pragma once
// Screen tests of the loss and population screens: the main screen's Loss/Savings menu, the navigation loop's
// next screen, clicks and typing, and the recording printer in the program printer's place.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/experiment_record.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/controls.h"
#include "platform/qt/qt_printer_surface.h"
#include "support/screen_test.h"

namespace kv::test {

class QualityScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ProgramPrinter();  // installed once; the recording printer takes its place
        oldPrinter_ = SetPrinter(&printer_);
    }
    void TearDown() override {
        SetPrinter(oldPrinter_);
        ScreenTest::TearDown();
    }

    // The main screen, then its menu item, then the screen the navigation loop shows for the code it left.
    template <class F>
    F& FromMenu(const char* item, ScreenCode code) {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        CaseForms();
        C00MainScreen& main = Forms::Get<C00MainScreen>();
        QAction* a = main.Menu(item);
        EXPECT_TRUE(a && a->isEnabled()) << item;
        if (a) a->trigger();
        Pump();
        EXPECT_FALSE(main.IsLoaded());
        return Next<F>(code);
    }

    static void Click(QPushButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
        Pump();
    }
    // Replaces a box's text as a user does: everything selected, then the keys typed.
    static void Retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }

    RecordingSurface printer_;
    Surface* oldPrinter_ = nullptr;
};

}  // namespace kv::test
