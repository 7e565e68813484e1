// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop program and the page in a browser do differently, each behind one small
// function: desktop/ holds the desktop's side, web/ the browser's, and the build links one of
// them. The board, the game and the play code never ask which it is.
#pragma once

#include <functional>
#include <memory>

class QWidget;
class TSpeaker;

namespace Platform {
// What reads the task aloud: the desktop's speech service, or the browser's speech.
std::unique_ptr<TSpeaker> MakeSpeaker();
// Shows the main window as this platform has it: a window of its own on the desktop; in the
// page, the whole page.
void ShowMainWindow(QWidget *window);
// F11: full screen on or off. The desktop's window fills its screen; in the page, the browser
// shows the page on the whole screen (Qt's own full screen there fills only the page). Returns
// whether full screen was asked for, which the browser grants only later.
bool ToggleFullScreen(QWidget *window);
// Closing while a level is in play. The desktop's window asks its own question as it closes;
// a tab cannot, so the browser asks "leave the page?" whenever inPlay says so.
void AskBeforeLeaving(std::function<bool()> inPlay);
} // namespace Platform
