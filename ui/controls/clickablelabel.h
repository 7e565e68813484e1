// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label that reports a click or a tap, pressed and let go over it, as a button does: "?" and
// the task line of the main window, the web addresses of the about window. Assistive technology
// sees it in the role it is given, by default a link to the address it shows, and its press
// action clicks it. While it is not clickable (the task line without speech) it is plain text,
// and its events pass on.
#pragma once

#include <QAccessible>
#include <QLabel>

#include <functional>

class TClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TClickableLabel(QWidget *parent = nullptr);

    // How assistive technology sees the label: in this role, named by name() (by its text
    // without one).
    void SetAccessibleRole(QAccessible::Role role, std::function<QString()> name = {});
    QAccessible::Role AccessibleRole() const { return Role; }
    QString AccessibleName() const { return Name ? Name() : text(); }

    // Whether clicks count, and the hand pointer shows; true unless set otherwise (the hand
    // pointer then as laid out).
    void SetClickable(bool clickable);
    bool Clickable() const { return IsClickable; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QAccessible::Role Role = QAccessible::Link;
    std::function<QString()> Name;
    bool IsClickable = true;
    bool Pressed = false;
};
