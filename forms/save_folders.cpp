// The save dialogs' folders: the user's own by the kind of file, and the last one saved into.
#include "forms/save_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <vector>

QString UsersFolder(SaveKind kind)
{
    // Never the working folder: on Windows that is the install folder, which the user may
    // not write to.
    std::vector<QStandardPaths::StandardLocation> places;
    if (kind == SaveKind::Picture)
        places.push_back(QStandardPaths::PicturesLocation);
    places.push_back(QStandardPaths::DocumentsLocation);
    for (const QStandardPaths::StandardLocation place : places) {
        const QString folder = QStandardPaths::writableLocation(place);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString DefaultFileName(SaveKind kind)
{
    return kind == SaveKind::Picture ? QStringLiteral("wykres.png") : QStringLiteral("punkty.csv");
}

QString SaveFolders::StartPath(SaveKind kind) const
{
    // A folder removed since (a stick taken out, a temporary folder gone) would leave the
    // dialog wherever it falls back to.
    const QString folder = !last_.isEmpty() && QFileInfo(last_).isDir() ? last_ : UsersFolder(kind);
    return QDir(folder).filePath(DefaultFileName(kind));
}

void SaveFolders::Remember(const QString& savedPath)
{
    last_ = QFileInfo(savedPath).absolutePath();
}

SaveFolders& RunSaveFolders()
{
    static SaveFolders folders;
    return folders;
}
