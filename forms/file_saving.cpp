// Files written through QSaveFile, with the reasons of a failure in the user's words.
#include "forms/file_saving.h"

#include "forms/texts.h"
#include "platform/vcl/application.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Reason(const QString& path, const QSaveFile& file)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return texts::NoSuchFolder(QDir::toNativeSeparators(folder.filePath()));
    if (info.exists() && !info.isWritable())
        return texts::kReadOnlyFile;
    if (!folder.isWritable())
        return texts::NoRightToWrite(QDir::toNativeSeparators(folder.filePath()));
    if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
        return texts::WriteFailed(file.errorString());
    return file.errorString();
}

} // namespace

bool SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // A read-only file would be replaced by the new one's rename: refused as the user set it.
    const QFileInfo info(path);
    QSaveFile file(path);
    const bool written =
        !(info.exists() && !info.isWritable()) && file.open(QIODevice::WriteOnly) && write(file) && file.commit();
    if (!written) {
        file.cancelWriting();
        Application->MessageBox(texts::CannotSave(QDir::toNativeSeparators(path), Reason(path, file)),
                                texts::kErrorCaption, MB_OK | MB_ICONERROR);
    }
    return written;
}
