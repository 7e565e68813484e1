// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's four ways to play, each driven through the window as the platform delivers it: the
// mouse and a finger (pointer events on the window), keys (the cursor walked with arrows, then
// Space) and assistive technology (a tile's press action). Every point is given in the board's
// logical pixels and reaches the window where its zoom shows it, at any device pixel ratio.
#pragma once

#include "windowfixture.h"

#include <QAccessible>
#include <QMap>
#include <QPointingDevice>
#include <QWindow>

#include <functional>

inline QPointingDevice *TouchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// Fingers on one window's glass, in the window's own pixels. Every event carries each finger
// still down, the others as stationary, as a touch screen reports them.
class TFingers
{
public:
    explicit TFingers(QWindow *window) : Touch(QTest::touchEvent(window, TouchScreen(), false)) {}

    void Press(int id, QPoint at)
    {
        Send(id, [&] { Touch.press(id, at); });
        Down.insert(id, at);
    }
    // Slides finger id to the point in a few steps, as a finger does.
    void Move(int id, QPoint to, int steps = 4)
    {
        const QPoint from = Down.value(id);
        for (int step = 1; step <= steps; ++step) {
            const QPoint at = from + (to - from) * step / steps;
            Send(id, [&] { Touch.move(id, at); });
        }
        Down.insert(id, to);
    }
    void Release(int id)
    {
        const QPoint at = Down.take(id);
        Send(id, [&] { Touch.release(id, at); });
    }
    void Tap(QPoint at)
    {
        Press(0, at);
        Release(0);
    }

private:
    void Send(int id, const std::function<void()> &change)
    {
        for (auto finger = Down.cbegin(); finger != Down.cend(); ++finger)
            if (finger.key() != id)
                Touch.stationary(finger.key());
        change();
        Touch.commit();
    }

    QTest::QTouchEventSequence Touch;
    QMap<int, QPoint> Down;
};

// A key through the window, as a real key comes: the window routes it to where the focus is.
inline void PressKey(TForm1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// Shows the cursor, then walks it to the cell with the arrow keys.
inline void WalkCursorTo(TForm1 &form, int cell)
{
    if (!form.Cursor().Shown())
        PressKey(form, Qt::Key_Right);
    const TCoords to = NumToCoords(cell);
    while (NumToCoords(form.Cursor().Cell()).r != to.r)
        PressKey(form, NumToCoords(form.Cursor().Cell()).r < to.r ? Qt::Key_Down : Qt::Key_Up);
    while (NumToCoords(form.Cursor().Cell()).c != to.c)
        PressKey(form, NumToCoords(form.Cursor().Cell()).c < to.c ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(form.Cursor().Cell(), cell);
}

// What assistive technology does to a tile: its press action, which the window takes in turn.
inline void PressByAssistiveTechnology(TLetterTile *tile)
{
    QAccessible::queryAccessibleInterface(tile)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// One of the pupil's inputs.
class TPupilInput
{
public:
    explicit TPupilInput(const char *name) : Name(name) {}
    virtual ~TPupilInput() = default;
    const char *const Name;

    // Whether the pupil chooses the slot: a pointer lets go over it, keys and assistive
    // technology fill the first free slot.
    virtual bool Aims() const = 0;
    // Puts the tile into the answer row, aimed at the slot where this input can aim; a letter
    // that fills the row returns once its turn is over (TurnOver).
    virtual void Place(TForm1 &form, TLetterTile *tile, int slot) const = 0;
    // Tries to take the tile into the slot as it lies; meanwhile runs while a pointer holds it
    // over that slot, before it is let go.
    virtual void TryToMove(TForm1 &form, TLetterTile *tile, int slot,
                           const std::function<void()> &meanwhile) const = 0;
};

// An input that holds a letter while it is down: the mouse, a finger.
class TPointer : public TPupilInput
{
public:
    using TPupilInput::TPupilInput;

    // Down, moved while down, and up, at points of the board.
    virtual void Press(TForm1 &form, QPoint at) const = 0;
    virtual void Move(TForm1 &form, QPoint to) const = 0;
    virtual void Release(TForm1 &form, QPoint at) const = 0;

    // Grips the tile by its middle, carries it in a few steps until its centre, as the drop
    // measures it, is at the point, runs meanwhile and lets go.
    void DragCentreTo(TForm1 &form, TLetterTile *tile, QPoint centre,
                      const std::function<void()> &meanwhile = {}) const
    {
        const QPoint start = tile->BoardPos() +
                             QPoint(tile->BoardSize().width() / 2, tile->BoardSize().height() / 2);
        Press(form, start);
        for (int step = 1; step <= 4; ++step)
            Move(form, start + (centre - start) * step / 4);
        if (meanwhile)
            meanwhile();
        Release(form, centre);
        QVERIFY(TurnOver(form));
    }

    bool Aims() const override { return true; }
    void Place(TForm1 &form, TLetterTile *tile, int slot) const override
    {
        DragCentreTo(form, tile, SlotCentre(form, slot));
    }
    void TryToMove(TForm1 &form, TLetterTile *tile, int slot,
                   const std::function<void()> &meanwhile) const override
    {
        DragCentreTo(form, tile, SlotCentre(form, slot), meanwhile);
    }

protected:
    static QPoint OnWindow(const TForm1 &form, QPoint at) { return form.Zoom().ToWindow(at); }
};

// The mouse, with any of its buttons.
class TMouse : public TPointer
{
public:
    explicit TMouse(Qt::MouseButton button = Qt::LeftButton, const char *name = "mouse")
        : TPointer(name), Button(button)
    {
    }
    void Press(TForm1 &form, QPoint at) const override
    {
        QTest::mousePress(form.windowHandle(), Button, {}, OnWindow(form, at));
    }
    void Move(TForm1 &form, QPoint to) const override
    {
        QTest::mouseMove(form.windowHandle(), OnWindow(form, to));
    }
    void Release(TForm1 &form, QPoint at) const override
    {
        QTest::mouseRelease(form.windowHandle(), Button, {}, OnWindow(form, at));
    }

private:
    Qt::MouseButton Button;
};

// One finger on a touch screen.
class TFinger : public TPointer
{
public:
    TFinger() : TPointer("finger") {}
    void Press(TForm1 &form, QPoint at) const override
    {
        QTest::touchEvent(form.windowHandle(), TouchScreen()).press(0, OnWindow(form, at));
    }
    void Move(TForm1 &form, QPoint to) const override
    {
        QTest::touchEvent(form.windowHandle(), TouchScreen()).move(0, OnWindow(form, to));
    }
    void Release(TForm1 &form, QPoint at) const override
    {
        QTest::touchEvent(form.windowHandle(), TouchScreen()).release(0, OnWindow(form, at));
    }
};

// The keyboard: the cursor walked onto the tile's home cell, then Space.
class TKeys : public TPupilInput
{
public:
    TKeys() : TPupilInput("keys") {}
    bool Aims() const override { return false; }
    void Place(TForm1 &form, TLetterTile *tile, int) const override
    {
        WalkCursorTo(form, tile->Tag);
        PressKey(form, Qt::Key_Space);
        QVERIFY(TurnOver(form));
    }
    void TryToMove(TForm1 &form, TLetterTile *tile, int slot,
                   const std::function<void()> &meanwhile) const override
    {
        meanwhile();
        Place(form, tile, slot);
    }
};

// Assistive technology pressing the tile.
class TAssistivePress : public TPupilInput
{
public:
    TAssistivePress() : TPupilInput("assistive press") {}
    bool Aims() const override { return false; }
    void Place(TForm1 &form, TLetterTile *tile, int) const override
    {
        PressByAssistiveTechnology(tile);
        QVERIFY(TurnOver(form));
    }
    void TryToMove(TForm1 &form, TLetterTile *tile, int slot,
                   const std::function<void()> &meanwhile) const override
    {
        meanwhile();
        Place(form, tile, slot);
    }
};

// The left button, the way most pupils play.
inline const TMouse &Mouse()
{
    static const TMouse mouse;
    return mouse;
}

inline const TFinger &Finger()
{
    static const TFinger finger;
    return finger;
}

inline QList<const TPointer *> Pointers()
{
    return {&Mouse(), &Finger()};
}

inline QList<const TPupilInput *> PupilInputs()
{
    static const TKeys keys;
    static const TAssistivePress assistive;
    return {&Mouse(), &Finger(), &keys, &assistive};
}
