// TPanel: an area framed by an outer and an inner bevel, that reports clicks.
#pragma once

#include <QString>
#include <QWidget>

class TPanel : public QWidget {
    Q_OBJECT
    // Each bevel is "bvRaised", "bvLowered" or "bvNone"; one pixel wide, the outer one
    // on the edge, the inner one just inside it. Set in the form file.
    Q_PROPERTY(QString bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(QString bevelInner READ bevelInner WRITE setBevelInner)

public:
    explicit TPanel(QWidget* parent = nullptr);

    QString bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(const QString& bevel);
    QString bevelInner() const { return bevelInner_; }
    void setBevelInner(const QString& bevel);

signals:
    // A left-button press and release both on the panel itself, not on a control on it.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString bevelOuter_ = QStringLiteral("bvRaised");
    QString bevelInner_ = QStringLiteral("bvNone");
};
