// TLabel: a text that reports clicks and the pointer coming and going, with a font colour and style of its own.
#pragma once

#include <QLabel>
#include <cstdint>

#include "platform/vcl/colors.h"

// A font's style as a set of these flags; 0 is plain.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    TColor FontColor() const;
    void SetFontColor(TColor colour);
    TFontStyles FontStyle() const;
    // Replaces the whole style: flags left out are switched off.
    void SetFontStyle(TFontStyles style);

signals:
    // A left-button press and release both on the label.
    void Click();
    void MouseEnter();
    void MouseLeave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
