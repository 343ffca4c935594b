// Files written through QSaveFile, with the reasons of a failure in the user's words.
#include "forms/file_saving.h"

#include "forms/texts.h"
#include "platform/vcl/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>

#include <algorithm>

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

SaveProgress::SaveProgress(QWidget* window, const QString& title, const QString& label)
    : previousWindow_(QApplication::activeWindow()), previousFocus_(QApplication::focusWidget()),
      dialog_(std::make_unique<QProgressDialog>(label, texts::kCancel, 0, 1000, window))
{
    // Modal to the whole program, as its boxes are: the points being written cannot
    // change (a new plot) nor their window close meanwhile, while every window repaints.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setWindowTitle(title);
    // The caller shows it because the work is long: at once, and until the work is over.
    dialog_->setMinimumDuration(0);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    // The button, Escape and the title bar's close all cancel.
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { cancelled_ = true; });
    dialog_->show();
    QApplication::processEvents();
}

SaveProgress::~SaveProgress()
{
    Close();
    // Here rather than in Close: after any box that took the dialog's place.
    if (previousWindow_)
        previousWindow_->activateWindow();
    if (previousFocus_)
        previousFocus_->setFocus();
}

void SaveProgress::Close()
{
    dialog_.reset();
}

bool SaveProgress::Step(double done)
{
    const int value = static_cast<int>(std::clamp(done, 0.0, 1.0) * 1000);
    if (value != shown_ && dialog_ && !cancelled_)
        dialog_->setValue(shown_ = value);
    QApplication::processEvents();
    return !cancelled_;
}

bool SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write, SaveProgress* progress)
{
    // A read-only file would be replaced by the new one's rename: refused as the user set it.
    const QFileInfo info(path);
    QSaveFile file(path);
    const bool written =
        !(info.exists() && !info.isWritable()) && file.open(QIODevice::WriteOnly) && write(file) && file.commit();
    if (!written) {
        file.cancelWriting();
        if (progress && progress->Cancelled())
            return false;
        if (progress)
            progress->Close(); // the box is the answer now
        Application->MessageBox(texts::CannotSave(QDir::toNativeSeparators(path), Reason(path, file)),
                                texts::kErrorCaption, MB_OK | MB_ICONERROR);
    }
    return written;
}
