// TLabel: a text that reports clicks and the pointer coming and going.
#include "platform/vcl/label.h"

#include <QMouseEvent>
#include <QPalette>

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
}

TColor TLabel::FontColor() const
{
    return FromQColor(palette().color(QPalette::WindowText));
}

void TLabel::SetFontColor(TColor colour)
{
    QPalette changed = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        changed.setColor(role, ToQColor(colour));
    setPalette(changed);
}

TFontStyles TLabel::FontStyle() const
{
    const QFont& f = font();
    return static_cast<TFontStyles>((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
                                    (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0));
}

void TLabel::SetFontStyle(TFontStyles style)
{
    QFont changed = font();
    changed.setBold((style & fsBold) != 0);
    changed.setItalic((style & fsItalic) != 0);
    changed.setUnderline((style & fsUnderline) != 0);
    changed.setStrikeOut((style & fsStrikeOut) != 0);
    setFont(changed);
}

// The label keeps the press and the release to itself, with or without a handler: a
// click on a label never counts as a click on the panel beneath it.
void TLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void TLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit MouseEnter();
}

void TLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit MouseLeave();
}
