/*
 * Shows help topics in one reusable window, from a folder of HTML pages. ShowHelp creates the
 * window when none is open, turns backslashes in the path into slashes and passes folder, command
 * and context number to Open, which picks between keyword search, contents and a single topic.
 * These roads end in ShowPage, which loads a page or has Say put a message in its place. Open sets
 * folder_ before anything is loaded, because later button and keyword clicks look there too.
 */
#include "platform/qt/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/qt/form.h"

namespace kv {

namespace {

// The help window is not one of the program's forms: it stands beside them like an external viewer and does
// not count as a screen for the navigation loop.
class HelpViewer : public QWidget {
  public:
    HelpViewer() : QWidget(nullptr, Qt::Window) {
        setObjectName("HelpViewer");
        // Closing the window destroys the widget; g_viewer, a QPointer, then turns null by itself,
        // so the next ShowHelp builds a new window instead of using a dead pointer.
        setAttribute(Qt::WA_DeleteOnClose);
        resize(640, 520);

        auto* top = new QHBoxLayout;
        contentsButton_ = new QPushButton("&Contents", this);
        backButton_ = new QPushButton("&Back", this);
        top->addWidget(contentsButton_);
        top->addWidget(backButton_);
        top->addStretch();

        search_ = new QLineEdit(this);
        search_->setObjectName("txtSearch");
        search_->setPlaceholderText("Type a keyword");
        keywords_ = new QListWidget(this);
        keywords_->setObjectName("lstKeywords");
        searchPane_ = new QWidget(this);
        auto* side = new QVBoxLayout(searchPane_);
        side->setContentsMargins(0, 0, 0, 0);
        side->addWidget(new QLabel("&Keywords:", searchPane_));
        side->addWidget(search_);
        side->addWidget(keywords_);
        searchPane_->setFixedWidth(200);
        searchPane_->hide();

        browser_ = new QTextBrowser(this);
        browser_->setObjectName("txtTopic");
        browser_->setOpenExternalLinks(true);

        auto* body = new QHBoxLayout;
        body->addWidget(searchPane_);
        body->addWidget(browser_, 1);
        auto* all = new QVBoxLayout(this);
        all->addLayout(top);
        all->addLayout(body, 1);

        connect(contentsButton_, &QPushButton::clicked, this, [this] { ShowContents(); });
        connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
        // backwardAvailable comes when the history changes, so the state before the first page has
        // to be set by hand.
        backButton_->setEnabled(false);
        connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) { Filter(t); });
        connect(search_, &QLineEdit::returnPressed, this, [this] {
            if (keywords_->count() > 0) OpenKeyword(keywords_->item(0));
        });
        connect(keywords_, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { OpenKeyword(i); });
        connect(keywords_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { OpenKeyword(i); });
    }

    void Open(const QString& file, int command, int32_t context) {
        folder_ = file;
        const QFileInfo info(folder_);
        setWindowTitle("Kestrava-4 Help - " + info.fileName());
        browser_->setSearchPaths({folder_});
        searchPane_->setVisible(command == kHelpSearch);
        if (!info.isDir()) {
            Say("The help file \"" + folder_ + "\" was not found.");
            return;
        }
        if (command == kHelpSearch) {
            LoadIndex();
            search_->clear();
            // clear() sends textChanged only when there was text to remove, so the list is filled
            // here explicitly; otherwise a first search would open with an empty list.
            Filter({});
            search_->setFocus();
            ShowContents();
        } else if (command == kHelpContents) {
            ShowContents();
        } else {
            ShowTopic(context);
        }
    }

  private:
    void Say(const QString& text) {
        browser_->clear();
        browser_->setPlainText(text);
    }

    void ShowPage(const QString& name, const QString& missing) {
        const QString path = QDir(folder_).filePath(name);
        if (!QFileInfo::exists(path)) {
            Say(missing);
            return;
        }
        browser_->setSource(QUrl::fromLocalFile(path));
    }

    void ShowTopic(int32_t context) {
        ShowPage(QString::number(context) + ".html",
                 "There is no help topic " + QString::number(context) + " in \"" + folder_ + "\".");
    }

    void ShowContents() {
        // After a missing folder the Contents button leaves the message from Open in view instead
        // of replacing it with one about the contents page.
        if (!QFileInfo(folder_).isDir()) return;
        ShowPage("contents.html", "The help file \"" + folder_ + "\" has no table of contents.");
    }

    // The old entries go first, so a folder without index.txt ends with an empty index and Filter
    // shows its placeholder.
    void LoadIndex() {
        index_.clear();
        QFile f(QDir(folder_).filePath("index.txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const qsizetype tab = line.indexOf('\t');
            // A line needs a keyword before its first tab and a whole number after it: "Curve
            // fit", a tab and " 120" give context 120, while a line with no tab (-1), a leading
            // tab (0) or "12a" as its number is skipped.
            if (tab <= 0) continue;
            bool ok = false;
            const int32_t context = line.mid(tab + 1).trimmed().toInt(&ok);
            if (ok) index_.append({line.left(tab).trimmed(), context});
        }
        // Ignoring case puts "alpha" before "Beta"; a plain comparison would put the capital
        // first.
        std::sort(index_.begin(), index_.end(), [](const Entry& a, const Entry& b) {
            return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
        });
    }

    // Matches the beginning of a keyword in any case: "cu" lists "Curve fit" but not "Focus". An
    // empty text lists every entry.
    void Filter(const QString& text) {
        keywords_->clear();
        for (const Entry& e : index_) {
            if (!text.isEmpty() && !e.keyword.startsWith(text, Qt::CaseInsensitive)) continue;
            auto* item = new QListWidgetItem(e.keyword, keywords_);
            // The context number travels with the row, since a row's position in the filtered list
            // does not give its place in index_.
            item->setData(Qt::UserRole, e.context);
        }
        // This row carries no UserRole data, which is how OpenKeyword knows to ignore it.
        if (index_.isEmpty()) new QListWidgetItem("(no keywords)", keywords_);
    }

    void OpenKeyword(QListWidgetItem* item) {
        if (!item || !item->data(Qt::UserRole).isValid()) return;
        ShowTopic(item->data(Qt::UserRole).toInt());
    }

    struct Entry {
        QString keyword;
        int32_t context;
    };
    QString folder_;
    QList<Entry> index_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
    QWidget* searchPane_;
    QLineEdit* search_;
    QListWidget* keywords_;
    QTextBrowser* browser_;
};

QPointer<HelpViewer> g_viewer;

}  // namespace

void ShowHelp(const std::string& file, int command, int32_t context) {
    if (!g_viewer) g_viewer = new HelpViewer;
    // A data folder written with backslashes still names the same folder.
    QString path = QString::fromStdString(file);
    path.replace('\\', '/');
    g_viewer->Open(path, command, context);
    g_viewer->show();
    BringToFront(g_viewer);
}

QWidget* HelpWindow() { return g_viewer; }

std::string HelpWindowText() {
    if (!g_viewer) return {};
    // Finds the browser by the object name given in the constructor; the two must change together.
    auto* b = g_viewer->findChild<QTextBrowser*>("txtTopic");
    return b ? b->toPlainText().toStdString() : std::string();
}

// Deleting through a null QPointer does nothing, so no window needs to be open.
void CloseHelpWindow() { delete g_viewer; }

}  // namespace kv
