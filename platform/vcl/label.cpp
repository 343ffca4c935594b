// TLabel: a text that reports clicks and the pointer coming and going.
#include "platform/vcl/label.h"

#include "platform/vcl/qt_colors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::setTextOnly(bool textOnly)
{
    textOnly_ = textOnly;
    setMouseTracking(textOnly); // to see the pointer cross the text's edge
}

QRect TLabel::TextRect() const
{
    const QSize size = fontMetrics().size(Qt::TextShowMnemonic, text());
    return QStyle::alignedRect(layoutDirection(), alignment(), size, contentsRect()).intersected(contentsRect());
}

bool TLabel::Hits(const QPointF& position) const
{
    return !textOnly_ || TextRect().contains(position.toPoint());
}

void TLabel::PointerOver(bool over)
{
    if (textOnly_) {
        // The form file's cursor, shown over the text only.
        if (!designedCursor_)
            designedCursor_ = cursor();
        if (over)
            setCursor(*designedCursor_);
        else
            unsetCursor();
    }
    if (over == over_)
        return;
    over_ = over;
    if (over)
        emit MouseEnter();
    else
        emit MouseLeave();
}

TColor TLabel::FontColor() const
{
    return FromQColor(palette().color(QPalette::WindowText));
}

void TLabel::SetFontColor(TColor color)
{
    QPalette changed = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        changed.setColor(role, ToQColor(color));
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
// click on a label never counts as a click on the panel beneath it. Off its text, a
// text-only label passes them on.
void TLabel::mousePressEvent(QMouseEvent* event)
{
    pressedBesideText_ = !Hits(event->position());
    if (pressedBesideText_) {
        event->ignore();
        return;
    }
    QLabel::mousePressEvent(event);
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release comes to the label that was pressed, wherever the press went on to.
    if (pressedBesideText_) {
        pressedBesideText_ = false;
        event->ignore();
        return;
    }
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Hits(event->position()))
        emit Click();
}

void TLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (textOnly_)
        PointerOver(Hits(event->position()));
}

void TLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    PointerOver(Hits(event->position()));
}

void TLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    PointerOver(false);
}
