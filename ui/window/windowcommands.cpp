// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowcommands.h"

#include "announcer.h"
#include "board.h"
#include "boardaccessibility.h"
#include "platform.h"

#include <QAction>
#include <QKeySequence>

TWindowCommands::TWindowCommands(TBoard *board, std::function<void()> about)
    : QActionGroup(board), Board(board)
{
    setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    AboutCommand = Add(Qt::Key_F1, std::move(about));
    // The desktop's or the browser's full screen; the zoom follows the window's size and state.
    Add(Qt::Key_F11, [this] {
        // A pupil who does not see the screen hears what the key did.
        Announcer::Announce(Board, Platform::ToggleFullScreen(Board)
                                       ? QStringLiteral("Во весь экран")
                                       : QStringLiteral("Обычное окно"));
    });
    // The row of the grid under the cursor read out whole, for a pupil who hears the board.
    Add(Qt::Key_F2, [this] {
        if (Board->Game().CurrentTask())
            BoardAccessibility::AnnounceRow(Board);
    });
    // The letters of the task's colour, by rows: what a sighted pupil sees at a glance.
    Add(Qt::Key_F4, [this] {
        if (Board->Game().CurrentTask())
            BoardAccessibility::AnnounceTaskLetters(Board);
    });
    // No screen reader takes F3 without its own modifier key.
    Add(Qt::Key_F3, [this] {
        Board->SetColourMarks(!Board->ColourMarks());
        Announcer::Announce(Board, Board->ColourMarks() ? QStringLiteral("Метки цветов включены")
                                                        : QStringLiteral("Метки цветов выключены"));
    });
}

QAction *TWindowCommands::Add(const QKeySequence &key, std::function<void()> run)
{
    auto *action = new QAction(this);
    action->setShortcut(key);
    connect(action, &QAction::triggered, Board, std::move(run));
    Board->addAction(action);
    return action;
}
