// TUpDown: a pair of arrow buttons stepping a position within a range, optionally shown in a line edit.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLineEdit;

class TUpDown : public QWidget {
    Q_OBJECT
    // Set min and max before position: position is kept within the range set so far.
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap)
    // objectName of the line edit that shows the position; found among the siblings
    // (then anywhere in the window) when first needed, so it may be created later.
    Q_PROPERTY(QString associate READ associate WRITE setAssociate)

public:
    explicit TUpDown(QWidget* parent = nullptr);

    int min() const { return minimum_; }
    int max() const { return maximum_; }
    int position() const { return current_; }
    int increment() const { return step_; }
    bool wrap() const { return wraps_; }
    QString associate() const { return associateName_; }

    void setMin(int value);
    void setMax(int value);
    // Kept within the range; shown in the associate; raises no Click.
    void setPosition(int value);
    // The same as the user's change, for assistive technology: raises Click if the position moved.
    void StepTo(int value);
    void setIncrement(int value);
    void setWrap(bool value);
    void setAssociate(const QString& objectName);
    void setAssociate(QLineEdit* edit);

    // The associated field, looked up now if it was given by name; null when there is none.
    QLineEdit* AssociatedEdit();

    QSize sizeHint() const override;

    // Held arrows step once on the press, again after the delay, then every interval.
    static constexpr int kRepeatDelay = 400;
    static constexpr int kRepeatInterval = 100;

signals:
    // The user changed the position (arrows, held arrows, Up/Down keys here or in the associate).
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    Arrow ArrowAt(const QPoint& point) const;
    QRect ArrowRect(Arrow arrow) const;
    void UserStep(Arrow arrow);
    void Repeat();
    void StopRepeat();
    void Attach(QLineEdit* edit);
    void ShowInAssociate();
    // Tells assistive technology the position has changed.
    void NotifyValue();

    int minimum_ = 0;
    int maximum_ = 100;
    int current_ = 0;
    int step_ = 1;
    bool wraps_ = false;

    QString associateName_;
    QPointer<QLineEdit> buddy_;

    Arrow pressedArrow_ = Arrow::None;
    bool pointerOnPressed_ = false;
    QTimer repeatTimer_;
};
