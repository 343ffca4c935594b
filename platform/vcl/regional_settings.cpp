// The user's regional settings changing: Windows' WM_SETTINGCHANGE, and Qt's LocaleChange.
#include "platform/vcl/regional_settings.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#if defined(_WIN32)

#include <QAbstractNativeEventFilter>

#include <cwchar>
#include <windows.h>

namespace {

// Folds a burst of setting-change messages into one queued RegionalSettingsChanged() call, which
// sends LocaleChange to the application first and then, on Windows, to the top-level windows.
class RegionalSettingsFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // Every top-level window hears the broadcast: one change is enough.
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0 && !pending_) {
            // Stays set until the queued call runs: three windows hearing one broadcast before
            // then cause one call, not three.
            pending_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [this] {
                    // Cleared before the call, so that a message arriving during it can queue
                    // another.
                    pending_ = false;
                    RegionalSettingsChanged();
                },
                Qt::QueuedConnection);
        }
        // False lets the message go on to its normal handling.
        return false;
    }

private:
    bool pending_ = false;
};

} // namespace

void WatchRegionalSettings()
{
    // Static because the application keeps only a pointer to the filter; qApp must already exist
    // here.
    static RegionalSettingsFilter filter;
    qApp->installNativeEventFilter(&filter);
}

#else

void WatchRegionalSettings() {}

#endif

void RegionalSettingsChanged()
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
#if defined(_WIN32)
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent forWindow(QEvent::LocaleChange);
        QCoreApplication::sendEvent(window, &forWindow);
    }
#endif
}
