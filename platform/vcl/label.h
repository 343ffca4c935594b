// TLabel: a text that reports clicks and the pointer coming and going, with a font colour and style of its own.
#pragma once

#include <QCursor>
#include <QLabel>
#include <cstdint>
#include <optional>

#include "platform/vcl/colors.h"

// A font's style as a set of these flags; 0 is plain.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

class TLabel : public QLabel {
    Q_OBJECT
    // When set, the pointer counts as over the label only over its text: the
    // events, the click and the cursor ignore the rest of the box, and a click
    // there goes to what lies beneath. For links whose box is wider than the text.
    Q_PROPERTY(bool textOnly READ textOnly WRITE setTextOnly)

public:
    explicit TLabel(QWidget* parent = nullptr);

    bool textOnly() const { return textOnly_; }
    void setTextOnly(bool textOnly);
    // Where the text stands in the label.
    QRect TextRect() const;

    TColor FontColor() const;
    void SetFontColor(TColor color);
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
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool Hits(const QPointF& position) const;
    // The pointer is now over the label (as far as it counts) or not.
    void PointerOver(bool over);

    bool textOnly_ = false;
    bool over_ = false;
    bool pressedBesideText_ = false; // that press, and its release, belong to what lies beneath
    std::optional<QCursor> designedCursor_;
};
