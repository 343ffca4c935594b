// Reading message boxes in tests as a user sees them, and closing them.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <memory>

// What a user saw in a message box.
struct SeenBox {
    bool shown = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool applicationModal = false;
    QWidget* owner = nullptr;
};

namespace detail {
inline void ReadBoxWhenOpen(std::shared_ptr<SeenBox> seen, int attempts)
{
    QTimer::singleShot(attempts == 200 ? 0 : 10, [seen, attempts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (attempts > 0)
                ReadBoxWhenOpen(seen, attempts - 1); // not open yet
            return;
        }
        seen->shown = true;
        seen->text = box->text();
        seen->caption = box->windowTitle();
        seen->icon = box->icon();
        seen->buttons = static_cast<int>(box->buttons().size());
        seen->applicationModal = box->windowModality() == Qt::ApplicationModal;
        seen->owner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
}
} // namespace detail

// Reads the next message box once it is open, then presses its OK button. Call before
// the action that opens the box; the box's own loop runs the reading. Gives up after
// about two seconds without a box.
inline std::shared_ptr<SeenBox> ReadNextBox()
{
    auto seen = std::make_shared<SeenBox>();
    detail::ReadBoxWhenOpen(seen, 200);
    return seen;
}
