#pragma once
// The folder list and the file list of the file dialogs. There is no drive list: a path here starts at the
// single root "/".
//
// FolderList shows the chain of folders from the root down to the current one, then the current folder's
// sub-folders; activating an entry (double click or Enter) makes it current. FileList shows the files of one
// folder whose names match a pattern, without regard to letter case, so "*.KVW" lists piston.kvw too.
#include <QListWidget>
#include <QTreeWidget>
#include <string>

namespace kv {

class FolderList : public QTreeWidget {
    Q_OBJECT
  public:
    explicit FolderList(QWidget* parent = nullptr);

    // The current folder, absolute, without a trailing '/' except for the root.
    std::string Path() const { return path_; }
    // Makes `folder` current (a relative one counts from the process's current folder, an empty one is that
    // folder itself). A folder that does not exist raises run-time error 76 and leaves the list as it was.
    // Raises Change when the folder differs from the current one.
    void SetPath(const std::string& folder);
    // Reads the folder again (sub-folders made or removed since).
    void Refresh();

  signals:
    void Change();

  private:
    void Fill();
    std::string path_;
};

class FileList : public QListWidget {
    Q_OBJECT
  public:
    explicit FileList(QWidget* parent = nullptr);

    std::string Path() const { return path_; }
    // The folder whose files are listed; the list is read again.
    void SetPath(const std::string& folder);
    // One or more patterns separated by ';' ("*.KVW", "*.KVW;*.KV4", "*.*" for every file).
    std::string Pattern() const { return pattern_; }
    void SetPattern(const std::string& pattern);
    void Refresh();

    // The name of the selected file as listed, or an empty text.
    std::string FileName() const;
    int ListCount() const { return count(); }
    std::string List(int i) const;

  signals:
    // The selection moved to a file (by mouse or keys, not by a refresh).
    void Click();
    void DblClick();

  private:
    std::string path_;
    std::string pattern_ = "*.*";
    bool refreshing_ = false;
};

}  // namespace kv
