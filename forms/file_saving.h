// Saving a file whole or not at all, and telling the user why not.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QIODevice;
class QProgressDialog;

// A long save's progress over the window, with a button (and Escape) to cancel it.
class SaveProgress {
public:
    SaveProgress(QWidget* window, const QString& title, const QString& label);
    ~SaveProgress();
    SaveProgress(const SaveProgress&) = delete;
    SaveProgress& operator=(const SaveProgress&) = delete;

    // The share done, 0 to 1. Lets the windows repaint and the user press the button;
    // false once the user has cancelled.
    bool Step(double done);
    bool Cancelled() const { return cancelled_; }
    // Stops the save as the user's cancel does, for a reason the caller tells.
    void Cancel() { cancelled_ = true; }
    // Closes the dialog before its time, for a box to take its place.
    void Close();

private:
    // The window and control that had the focus get them back when the progress is over.
    QPointer<QWidget> previousWindow_;
    QPointer<QWidget> previousFocus_;
    int shown_ = -1; // the bar's value, in thousandths
    bool cancelled_ = false;
    std::unique_ptr<QProgressDialog> dialog_; // last, gone first: it sets cancelled_
};

// Writes the file through write, into a temporary file that replaces the old one only
// once everything is written. On failure nothing is left behind and an error box names
// the file and the reason; false then. A read-only file is refused, as the user set it.
// A write that returns false once the user has cancelled progress also leaves nothing
// (an old file as it was), but shows no box: the user knows.
bool SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write, SaveProgress* progress = nullptr);
