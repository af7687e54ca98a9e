/*
 * Fills a folder tree and a file list from the disk. Setting a path or a pattern and refreshing
 * both end in clearing the list and reading the folder again, so no item pointer may be kept
 * across such a call. Each tree entry carries its full path as item data, and activation reads
 * that back instead of the label. The two lists share no state: a change in the folder list
 * reaches the file list only through its SetPath.
 */
#include "platform/qt/file_lists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include "platform/basic/vb_error.h"

namespace kv {

namespace {

constexpr int kPathRole = Qt::UserRole;

// Cleaning drops a trailing '/' and resolves "..", so SetPath can compare folders as plain text:
// "/usr/lib/../bin/" becomes "/usr/bin".
QString Absolute(const std::string& folder) {
    const QString f = QString::fromStdString(folder);
    return QDir::cleanPath(f.isEmpty() ? QDir::currentPath() : QDir::current().absoluteFilePath(f));
}

}  // namespace

// ---------------------------------------------------------------- FolderList

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is rebuilt when an entry is activated, which deletes that entry: do it once the view is done
    // with the event.
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        // Copied out now, because the item may be gone when the queued call runs.
        const std::string target = item->data(0, kPathRole).toString().toStdString();
        QMetaObject::invokeMethod(
            this,
            [this, target] {
                // An exception must not escape into Qt's event loop. SetPath checks the folder
                // before it assigns path_, so Refresh lists the folder that was current.
                try {
                    SetPath(target);
                } catch (const VbError&) {
                    // The folder went away since it was listed.
                    Refresh();
                }
            },
            Qt::QueuedConnection);
    });
}

void FolderList::SetPath(const std::string& folder) {
    const QString abs = Absolute(folder);
    if (!QFileInfo(abs).isDir()) RaiseError(kErrPathNotFound);
    const std::string old = path_;
    path_ = abs.toStdString();
    Fill();
    // Raised after the refill, so a handler sees the new list; setting the same folder reads it
    // again without a signal.
    if (path_ != old) emit Change();
}

void FolderList::Refresh() {
    if (!path_.empty()) Fill();
}

void FolderList::Fill() {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root to the current folder, each nested in the one above.
    const QString abs = QString::fromStdString(path_);
    // "/usr/lib" gives "usr" and "lib", whose paths build up as "/usr" and "/usr/lib"; "/" gives
    // no parts, so the root entry itself is the current one.
    QStringList parts = abs.split('/', Qt::SkipEmptyParts);
    auto* item = new QTreeWidgetItem(this, QStringList{"/"});
    item->setIcon(0, open);
    item->setData(0, kPathRole, QStringLiteral("/"));
    QString built;
    for (const QString& part : parts) {
        built += "/" + part;
        auto* child = new QTreeWidgetItem(item, QStringList{part});
        child->setIcon(0, open);
        child->setData(0, kPathRole, built);
        item = child;
    }
    QTreeWidgetItem* current = item;

    const QDir dir(abs);
    const QStringList subs =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString& s : subs) {
        auto* child = new QTreeWidgetItem(current, QStringList{s});
        child->setIcon(0, closed);
        // Under the root the joined path starts with "//", which cleaning reduces to one '/'.
        child->setData(0, kPathRole, QDir::cleanPath(abs + "/" + s));
    }
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}

// ---------------------------------------------------------------- FileList

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refreshing_ && row >= 0) emit Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { emit DblClick(); });
}

void FileList::SetPath(const std::string& folder) {
    path_ = folder;
    Refresh();
}

void FileList::SetPattern(const std::string& pattern) {
    pattern_ = pattern;
    Refresh();
}

void FileList::Refresh() {
    // Clearing and resetting the row can emit currentRowChanged; the flag keeps that from being
    // raised as Click.
    refreshing_ = true;
    clear();
    QStringList filters;
    for (QString p : QString::fromStdString(pattern_).split(';', Qt::SkipEmptyParts)) {
        p = p.trimmed();
        // "*.*" means every file, names without a dot included.
        filters << (p == "*.*" ? QStringLiteral("*") : p);
    }
    // An empty pattern, or one of semicolons alone, lists every file.
    if (filters.isEmpty()) filters << "*";
    // QDir takes an empty path as the process's current folder, so without this test an unset path
    // would list that folder.
    if (!path_.empty()) {
        // Without QDir::CaseSensitive the patterns match regardless of letter case.
        QDir dir(QString::fromStdString(path_));
        const QStringList files =
            dir.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
        addItems(files);
    }
    // Nothing is current after a reading, so FileName returns an empty text until an entry is
    // chosen.
    setCurrentRow(-1);
    refreshing_ = false;
}

std::string FileList::FileName() const {
    // The current entry: a click makes an entry current before it selects it.
    const QListWidgetItem* item = currentItem();
    return item ? item->text().toStdString() : std::string();
}

std::string FileList::List(int i) const {
    // item() returns null for an index out of range, which gives an empty text.
    const QListWidgetItem* it = item(i);
    return it ? it->text().toStdString() : std::string();
}

}  // namespace kv
