// The analysis dialogs' number boxes take a paste whole or not at all: never the characters of it that they
// would take typed, which would make another number.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "analysis/screens/NominalVal.h"
#include "analysis/screens/Op01ConfLev.h"
#include "platform/qt/controls.h"
#include "platform/qt/refused_key.h"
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

TEST_F(TypedBoxes, APasteGoesInWholeOrNotAtAll) {
    Op01ConfLev& level = Forms::Get<Op01ConfLev>();
    level.Load();
    NominalVal& nominal = Forms::Get<NominalVal>();
    nominal.Load();
    nominal.Text1->setText("3");
    const int beeps = ScreenBeepCount();
    EXPECT_EQ(PasteOver(level.Text1, "9x5"), "90.00") << "not 95";
    EXPECT_FALSE(level.Text1->isModified());
    EXPECT_EQ(
        RefusedKeyNote(level.Text1)->text().toStdString(),
        "Confidence Level (C.L.): nothing was pasted, the box would not take \"9x5\" typed. The key \"x\" "
        "was refused.");
    EXPECT_EQ(PasteOver(nominal.Text1, "4,7"), "3") << "not 47";
    EXPECT_EQ(ScreenBeepCount(), beeps + 2) << "each refused paste is heard once";
    EXPECT_EQ(PasteOver(nominal.Text1, "-2.5"), "-2.5");
    EXPECT_EQ(PasteOver(level.Text1, "95.5"), "95.5");
    EXPECT_EQ(ScreenBeepCount(), beeps + 2);
}

}  // namespace
}  // namespace kv
