// One letter of the grid that the pupil drags: the bold letter in its colour, and nothing else
// painted, so the board shows through around it and inside its counters.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// The faces of every tile, made once from the interface face: the letter is measured in the
// regular one at 40 points and drawn in the bold one, unsmoothed.
struct TTileFonts
{
    explicit TTileFonts(const QFont &face);
    QFont Regular;
    QFont Bold;
};

class TLetterTile : public QWidget
{
    Q_OBJECT

public:
    TLetterTile(const QString &letter, const QColor &color, const TTileFonts &fonts,
                QWidget *parent);

    QString Letter() const { return LetterText; }
    QColor Color() const { return LetterColor; }
    int Tag = 0; // home-cell number r*6 + c

    // Asks for the tile to be put into the answer row, as Space does on its cell. Answered from
    // the event loop, so a caller such as assistive technology is not kept waiting through the
    // feedback that may follow.
    void Activate();

signals:
    void Activated(TLetterTile *Sender);
    void MouseDown(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                   int Y);
    void MouseMove(TLetterTile *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseUp(TLetterTile *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                 int Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString LetterText;
    QColor LetterColor;
    QFont BoldFont;
};
