// Hostile input on the design screens and the file dialogs, typed and pasted as a user would: what a box
// takes comes back from the experiment file as it was stored, what the file cannot carry is refused while
// typing, and every file written reads back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/experiment_file.h"
#include "core/recent_files.h"
#include "core/screens/F01Openfile.h"
#include "core/screens/F02SaveAs.h"
#include "core/screens/shared_state.h"
#include "core/shell_utilities.h"
#include "design/conditions.h"
#include "design/design_fixture.h"
#include "design/screens/CC01TrialCondition.h"
#include "design/screens/CC02NoteCond.h"
#include "design/screens/Comment.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"
#include "platform/ini/profile.h"
#include "platform/qt/controls.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

enum class How { Typed, Pasted, Composed };  // Composed: committed by an input method

const QString kLong = QString(10000, QChar('x'));
// Text in Windows-1252 and text beyond it: the file holds single bytes.
const QString kAccented = QString::fromUtf8("Café Grün");
const QString kBeyond = QString::fromUtf8("日本😀");

struct TextCase {
    const char* what;
    How how;
    QString input;
    QString shown;     // what the box or cell holds once entered
    QString reopened;  // what the experiment holds after Save As and Open
};

class BadInput : public test::DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        saves_ = HomeDir() + "/Kestrava-4";
        fs::create_directories(saves_);
        std::ofstream(ProgramConfigDir() + "/" + kIniFileName)
            << "[Paths]\r\nDataPath=" << test::SourceDataFolder() << "\r\nSAVEPATH=" << saves_ << "\r\n";
        Rec.SavePath = saves_;
    }

    static void Enter(QWidget* w, How how, const QString& text) {
        if (how == How::Composed) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(w, &commit);
            return;
        }
        if (how == How::Pasted) {
            QGuiApplication::clipboard()->setText(text);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
            QApplication::sendEvent(w, &press);
            return;
        }
        TypeKeys(w, text);
    }

    // A new L-4 design through its screens: `fill` enters the factors (the box starts on row 1's name), then
    // the project texts, the standard array, and `save` in the Save As dialog at the end of the design (by
    // default the name PROBE and OK).
    void Design(const std::function<void(FactorGrid&)>& fill, const std::function<void(Comment&)>& describe,
                const std::function<void(F02SaveAs&)>& save = {}) {
        Rec.EditArray = "INNER";
        Rec.EditMode = "DESIGN";
        Rec.CurrentArrayName = "L4";
        Rec.WhichForm = ScreenCode::FactorGrid;
        FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
        fill(g);
        g.cmdOk->click();
        Pump();
        Comment& c = Next<Comment>(ScreenCode::Comment);
        describe(c);
        c.CmdOK->click();
        Pump();
        InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
        e.CmdOk->click();
        Pump();
        F02SaveAs& s = Next<F02SaveAs>(ScreenCode::F02SaveAs);
        if (save) {
            save(s);
            return;
        }
        s.FileText->setText("PROBE");
        std::filesystem::remove(Rec.CurrentDir + "PROBE.KVW");  // each case saves afresh, without a question
        s.CmdOK->click();
        Pump();
        EXPECT_FALSE(s.IsLoaded());
    }
    enum class Probe { Level, ProjectText };
    // A design with the case entered into row 1's Level 2 of the factor grid or into the second project text,
    // saved and opened again.
    void RoundTrip(const TextCase& c, Probe where) {
        const std::function<void(QLineEdit*)> enter = [&c](QLineEdit* box) {
            box->setFocus();
            const int beeps = ScreenBeepCount();
            Enter(box, c.how, c.input);
            EXPECT_EQ(box->text(), c.shown);
            EXPECT_EQ(ScreenBeepCount() > beeps, c.shown != c.input) << "a refusal beeps";
        };
        const std::function<void(QLineEdit*)> plain = [](QLineEdit* box) { QTest::keyClicks(box, "High"); };
        Design([&](FactorGrid& g) { Factors(g, where == Probe::Level ? enter : plain); },
               [&](Comment& f) {
                   if (where == Probe::ProjectText) enter(f.Text2);
               });
        Reopen("PROBE.KVW");
    }
    // Three complete factors; row 1's Level 2 is left to `probe`.
    static void Factors(FactorGrid& g, const std::function<void(QLineEdit*)>& probe) {
        TypeRow(g, "Speed", {"Low"}, false);
        CtrlRight(g);
        probe(g.Text1);
        Down(g);
        while (g.FactGrid->Col() > kNameCol) CtrlLeft(g);
        TypeRow(g, "Feed", {"Slow", "Fast"});
        TypeRow(g, "Tool", {"Old", "New"}, false);
        CtrlLeft(g);  // the last text goes back into its cell
    }

    // File > Open of `name` in the save folder, as the File menu does it; the name typed or pasted as `entry`
    // when one is given.
    void Reopen(const QString& name, How how = How::Typed, const QString& entry = {}) {
        Rec.OpenExtension = ".KVW";
        OnModal<F01Openfile>([=](F01Openfile& d) {
            d.FileText->clear();
            Enter(d.FileText, how, entry.isEmpty() ? name : entry);
            d.CmdOK->click();
        });
        Forms::Get<F01Openfile>().Show(vbModal);
        Pump();
        ASSERT_EQ(Rec.FileDialogOk, -1);
        Rec.FileDialogOk = 0;
        Rec.OpenLastUsedFile = 0;
        Rec.UseOpenedPath = 0;
        EXPECT_TRUE(Readkv4(Rec, *std::make_unique<ExperimentRecord>()))
            << "the file just written reads back";
    }

    std::string saves_;
};

// A level description: 13 characters at most, no comma, printable ASCII only.
TEST_F(BadInput, FactorGridLevelTextsAreRefusedWhileTypingOrComeBackAsStored) {
    const TextCase cases[] = {
        {"comma typed", How::Typed, "Hot,Dry", "HotDry", "HotDry"},
        {"comma pasted", How::Pasted, "Hot,Dry", "HotDry", "HotDry"},
        {"long text pasted", How::Pasted, kLong, QString(13, 'x'), QString(13, 'x')},
        {"line break pasted", How::Pasted, "Hot\r\nDry", "HotDry", "HotDry"},
        {"tab pasted", How::Pasted, "Hot\tDry", "HotDry", "HotDry"},
        {"accents typed", How::Typed, kAccented, "Caf Grn", "Caf Grn"},
        {"accents pasted", How::Pasted, kAccented, "Caf Grn", "Caf Grn"},
        {"beyond the code page pasted", How::Pasted, kBeyond + "x", "x", "x"},
        {"composed by an input method", How::Composed, kBeyond + "x,y", "xy", "xy"},
        // The file would open a quoted item at a double quote and drop the blanks in front of a text.
        {"quote typed", How::Typed, "\"Hot", "Hot", "Hot"},
        {"surrounding blanks", How::Typed, "  Hot  ", "Hot  ", "Hot"},
        {"pasted block", How::Pasted, "1\t2\t3\r\n4\t5\t6\r\n", "123456", "123456"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        RoundTrip(c, Probe::Level);
        EXPECT_EQ(QString::fromStdString(Rec.LevelDesc(1, 2)), c.reopened);
        EXPECT_EQ(Rec.ColumnStatus(1), 2);
        Forms::DestroyAll();
    }
}

// A factor name is written in 17 characters: characters, not the bytes of their encoding.
TEST_F(BadInput, LongAccentedNamesAreCutAtACharacter) {
    const std::string name = "Température élevée!";  // 19 characters
    Rec.NumTrials = 4;
    Rec.NumColumns = 3;
    for (int c = 1; c <= 3; ++c) {
        Rec.FactorName(c) = name;
        Rec.LevelDesc(c, 1) = "Réglé été";
        Rec.LevelDesc(c, 2) = "Haut";
        for (int t = 1; t <= 4; ++t) Rec.InnerArray(c, t) = static_cast<uint8_t>(1 + (t + c) % 2);
    }
    Rec.NumOuterColumns = 1;
    Rec.NumOuterTrials = 2;
    Rec.NoiseFactorName(1) = "Humidité relative ambiante";
    Rec.NoiseLevelDesc(1, 1) = "Très sèche";
    Rec.NoiseLevelDesc(1, 2) = "Humide";
    Rec.OuterArray(1, 1) = 1;
    Rec.OuterArray(1, 2) = 2;
    ASSERT_TRUE(WriteExperimentFile(Rec, saves_ + "/ACCENT.KVW"));
    EXPECT_EQ(Rec.FactorName(1), "Température élevé");
    EXPECT_EQ(Rec.LevelDesc(1, 1), "Réglé été");
    Rec.CurrentDir = saves_ + "/";
    Reopen("ACCENT.KVW");
    EXPECT_EQ(Rec.FactorName(2), "Température élevé");
    EXPECT_EQ(Rec.LevelDesc(2, 1), "Réglé été");
    EXPECT_EQ(Rec.NoiseFactorName(1), "Humidité relative");
    EXPECT_EQ(Rec.NoiseLevelDesc(1, 1), "Très sèch");
    EXPECT_EQ(Rec.NoiseLevelDesc(1, 2), "Humide   ");
}

// The four project texts: up to 71 characters, no comma, and only what the file's code page holds.
TEST_F(BadInput, ProjectTextsAreRefusedWhileTypingOrComeBackAsStored) {
    const TextCase cases[] = {
        {"comma typed", How::Typed, "Rings, pistons", "Rings pistons", "Rings pistons"},
        {"comma pasted", How::Pasted, "Rings, pistons", "Rings pistons", "Rings pistons"},
        {"long text typed", How::Typed, kLong.left(200), QString(71, 'x'), QString(71, 'x')},
        {"long text pasted", How::Pasted, kLong, QString(71, 'x'), QString(71, 'x')},
        {"accents typed", How::Typed, kAccented, kAccented, kAccented},
        {"accents pasted", How::Pasted, kAccented, kAccented, kAccented},
        {"many accents typed", How::Typed, QString(80, QChar(0xE9)), QString(71, QChar(0xE9)),
         QString(71, QChar(0xE9))},
        {"beyond the code page typed", How::Typed, "a" + kBeyond + "b", "ab", "ab"},
        {"beyond the code page pasted", How::Pasted, "a" + kBeyond + "b", "ab", "ab"},
        {"composed by an input method", How::Composed, kBeyond + "é,", "é", "é"},
        {"line break pasted", How::Pasted, "one\r\ntwo", "onetwo", "onetwo"},
        {"tab pasted", How::Pasted, "one\ttwo", "onetwo", "onetwo"},
        {"quotes typed", How::Typed, "\"Best\" rings", "Best rings", "Best rings"},
        {"surrounding blanks", How::Typed, "  Rings  ", "Rings  ", "Rings"},
        {"empty", How::Typed, "", "", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        RoundTrip(c, Probe::ProjectText);
        EXPECT_EQ(QString::fromStdString(Rec.ProjectInfo(2)), c.reopened);
        Forms::DestroyAll();
    }
}

struct NameCase {
    const char* what;
    How how;
    QString input;
    QString saved;  // the file's name, or empty when the name is refused
};

// The name typed into Save As at the end of a design names the file written, the recent-file entry and the
// file that Open reads back.
TEST_F(BadInput, SaveAsNamesNameTheFileThatOpenReadsBack) {
    const NameCase cases[] = {
        {"plain", How::Typed, "Rings", "Rings.KVW"},
        {"surrounding blanks", How::Typed, "  Rings  ", "Rings.KVW"},
        {"accents", How::Typed, kAccented.left(4), QString::fromUtf8("Café.KVW")},
        {"beyond the code page", How::Typed, kBeyond.left(2), kBeyond.left(2) + ".KVW"},
        {"comma", How::Typed, "a,b", "a,b.KVW"},
        {"leading quote", How::Typed, "\"ab", "\"ab.KVW"},
        {"line break pasted", How::Pasted, "a\r\nb", "ab.KVW"},
        {"tab pasted", How::Pasted, "a\tb", "ab.KVW"},
        {"long name pasted", How::Pasted, kLong, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        Rec.CurrentFileName.clear();
        if (c.saved.isEmpty())
            Boxes().Expect(" is an invalid filename. Enter a 1 - 8 Character file name.", "", vbOK);
        bool open = false;
        Design([](FactorGrid& g) { Factors(g, [](QLineEdit* box) { QTest::keyClicks(box, "High"); }); },
               [](Comment&) {},
               [&](F02SaveAs& s) {
                   s.FileText->clear();
                   s.FileText->setFocus();
                   Enter(s.FileText, c.how, c.input);
                   s.CmdOK->click();
                   Pump();
                   open = s.IsLoaded();
                   if (!open) return;
                   Boxes().Expect("The file will not be saved. Is that Ok?", "", vbOK);
                   s.CmdCancel->click();
               });
        Boxes().Verify();
        EXPECT_EQ(open, c.saved.isEmpty()) << "a refused name keeps the dialog open";
        if (c.saved.isEmpty()) {
            Forms::DestroyAll();
            continue;
        }
        const std::string path = saves_ + "/" + c.saved.toStdString();
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(Rec.CurrentFilePath, path);
        EXPECT_EQ(Rec.LastUsedFiles(0), path);
        // The list goes to the INI file when the program ends, and comes back at the next start.
        SaveNamesToFile(Rec);
        Rec.LastUsedFiles(0).clear();
        GetNamesFromFile(Rec);
        EXPECT_EQ(Rec.LastUsedFiles(0), path);
        Forms::DestroyAll();
        Reopen(c.saved, c.how, c.input);
        EXPECT_EQ(Rec.CurrentFilePath, path);
        EXPECT_EQ(Rec.FactorName(2), "Feed");
        for (const fs::directory_entry& f : fs::directory_iterator(saves_)) fs::remove(f.path());
    }
}

// The array editor takes single digits only: nothing typed or pasted into its grid or its box changes a level
// but a digit within the array's limit.
TEST_F(BadInput, ArrayEditorTakesNothingButItsDigits) {
    Rec.EditArray = "INNER";
    Rec.EditMode = "DESIGN";
    Rec.CurrentArrayName = "L4";
    Rec.LoadStandardArray = -1;
    Rec.WhichForm = ScreenCode::InnerTable;
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    GoTo(e, 2, 2);
    const QString level = Cell(e, 2, 2), total = Total(e, 2);
    QWidget* grid = e.ArrayGrid->table();
    for (QWidget* w : {grid, static_cast<QWidget*>(e.Text1)}) {
        for (const QString& key :
             {QString("a"), QString(","), QString("3"), QString("9"), QString("-"), kAccented.mid(3, 1),
              kBeyond.mid(2, 2), QString("\t"), QString("\r"), QString(" ")})
            TypeKeys(w, key);
        for (const QString& block : {QString("2"), QString("1\t2\r\n2\t1"), kLong})
            Enter(w, How::Pasted, block);
        Pump();
        EXPECT_EQ(Cell(e, 2, 2), level) << w->objectName().toStdString();
        EXPECT_EQ(Total(e, 2), total);
        EXPECT_EQ(e.Text1->text(), level);
    }
}

// The note and the names go into the trial-condition file in its single bytes; what the code page lacks
// shows as '?', and nothing of the note is lost otherwise.
TEST_F(BadInput, ConditionFileTakesAHostileNote) {
    Rec.NumTrials = 4;
    Rec.NumColumns = 3;
    for (int c = 1; c <= 3; ++c) {
        Rec.FactorName(c) = "Température élevé";
        Rec.LevelDesc(c, 1) = "\"Bas\"";
        Rec.LevelDesc(c, 2) = "Haut, très";
        for (int t = 1; t <= 4; ++t) Rec.InnerArray(c, t) = static_cast<uint8_t>(1 + (t + c) % 2);
    }
    Rec.ConditionMode = "TRIAL";
    Rec.WhichForm = ScreenCode::CC01TrialCondition;
    CC01TrialCondition& f = Forms::Get<CC01TrialCondition>();
    f.Show();
    Pump();
    const QString note = "Café " + kBeyond + "\r\n\tTab\n" + kLong;
    OnModal<CC02NoteCond>([note](CC02NoteCond& n) {
        n.txtNote->clear();
        n.txtNote->setFocus();
        QGuiApplication::clipboard()->setText(note);
        n.txtNote->paste();
        n.Command1->click();
    });
    OnModal<F02SaveAs>([](F02SaveAs& d) {
        d.FileText->setText("COND");
        d.CmdOK->click();
    });
    f.cmdSaveTrials->click();
    Pump();
    EXPECT_TRUE(ModalActionsDone());
    std::ifstream in(saves_ + "/COND.TRL", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = Cp1252ToUtf8(bytes.str());
    EXPECT_NE(text.find("\r\nTempérature élevé  --  \"Bas\"           --  1\r\n"), std::string::npos)
        << text.substr(0, 600);
    EXPECT_NE(text.find("\r\nTempérature élevé  --  Haut, très      --  2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nCafé ???\r\n\tTab\r\n" + kLong.toStdString() + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kv
