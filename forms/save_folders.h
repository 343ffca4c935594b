// Where the save dialogs open: the user's folder for the kind of file, then the folder last saved into.
#pragma once

#include <QString>

enum class SaveKind { Picture, Points };

// What the dialogs remember, in memory only: the folder of the last file written.
class SaveFolders {
public:
    // The folder and the file name a dialog of this kind opens with: the folder last saved
    // into while it still exists, else the user's folder for the kind.
    QString StartPath(SaveKind kind) const;
    // A file was written: the next dialog of either kind opens in its folder.
    void Remember(const QString& savedPath);

private:
    QString last_;
};

// The user's folder for the kind, the first of them that exists: pictures, documents and
// the home for a picture; documents and the home for points.
QString UsersFolder(SaveKind kind);
QString DefaultFileName(SaveKind kind);

// The program's own, for the run.
SaveFolders& RunSaveFolders();
