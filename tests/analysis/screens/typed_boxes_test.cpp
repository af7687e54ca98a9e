// The analysis dialogs' number boxes take no character by pasting that they refuse when typed.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "analysis/screens/NominalVal.h"
#include "analysis/screens/Op01ConfLev.h"
#include "platform/qt/controls.h"
#include "support/screen_test.h"

namespace kv {
namespace {

class TypedBoxes : public test::ScreenTest {
  protected:
    // Pastes over the box's whole text and answers what the box holds then.
    static QString PasteOver(QLineEdit* box, const QString& clip) {
        QGuiApplication::clipboard()->setText(clip);
        box->selectAll();
        box->paste();
        return box->text();
    }
};

TEST_F(TypedBoxes, APasteKeepsToTheKeyRule) {
    Op01ConfLev& level = Forms::Get<Op01ConfLev>();
    level.Load();
    NominalVal& nominal = Forms::Get<NominalVal>();
    nominal.Load();
    const int beeps = ScreenBeepCount();
    EXPECT_EQ(PasteOver(level.Text1, "9x5"), "95");
    EXPECT_EQ(PasteOver(nominal.Text1, "4,7"), "47");
    EXPECT_EQ(ScreenBeepCount(), beeps + 2) << "each refused paste is heard once";
    EXPECT_EQ(PasteOver(nominal.Text1, "-2.5"), "-2.5");
}

}  // namespace
}  // namespace kv
