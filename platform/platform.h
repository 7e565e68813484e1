// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop program and the page in a browser do differently, each behind one small
// function: desktop/ holds the desktop's side (Linux's and Windows' differences among them),
// web/ the browser's, and the build links one of them. Nothing outside this folder asks which it
// is.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

class QApplication;
class QDialog;
class QIcon;
class QWidget;
class TSpeaker;

namespace Platform {
// The application, connected to the desktop. Where there may be none to connect to (Linux
// without a display), Qt's own words about it, and its advice to reinstall, are replaced by one
// line that tells a teacher what to do, and the program ends.
std::unique_ptr<QApplication> ConnectToDesktop(int &argc, char **argv);
// Starts reading the system's font configuration on a thread of its own, where the desktop has
// one (fontconfig, which Qt reads its fonts through on Linux), so that it is read while the
// application connects to the desktop: the first text the window measures would otherwise wait
// for it, about a tenth of the time to the first frame. Elsewhere there is nothing to read and
// the result is ready at once. Wait for it before the first font is used, so that Qt then finds
// the configuration read and never reads it twice.
std::future<void> StartReadingFonts();
// What reads the task aloud: the desktop's speech service, or the browser's speech.
std::unique_ptr<TSpeaker> MakeSpeaker();
// Shows the main window as this platform has it: a window of its own on the desktop; in the
// page, the whole page.
void ShowMainWindow(QWidget *window);
// F11: full screen on or off. The desktop's window fills its screen; in the page, the browser
// shows the page on the whole screen (Qt's own full screen there fills only the page). Returns
// whether full screen was asked for, which the browser grants only later.
bool ToggleFullScreen(QWidget *window);
// Close requests that the desktop makes for the window while a modal window of the program is
// up, which Qt drops: requested runs for each, for as long as the window lives. X11 sends them;
// Windows gives a blocked window's close button to the modal window itself, and a page has none.
void HandOverBlockedCloseRequests(QWidget *window, std::function<void()> requested);
// Closing while a level is in play. The desktop's window asks its own question as it closes;
// a tab cannot, so the browser asks "leave the page?" whenever inPlay says so.
void AskBeforeLeaving(std::function<bool()> inPlay);
// Gives the program's windows their icon: on the desktop every window, for its title bar and
// the task switcher, at once. The page's own window shows no title bar, so in the page only the
// dialogs get it, each as it opens (OpenModal), and start-up does not pay for it.
void UseProgramIcon(const QIcon &icon);
// How long a screen reader may still be taking in a window that has just come to the front, for
// the first time: a sentence announced meanwhile is cut short by the window's name, or never
// taken. On the desktop about two seconds; the page's sentences go to a live region of its own,
// which no window's name cuts short.
std::chrono::milliseconds WindowTakenIn();
// Opens a dialog modal over its window and returns at once (open): what opened it goes back to
// the event loop, as a page's one thread must go back to the browser. The page gives the
// dialog its icon as it opens.
void OpenModal(QDialog *dialog);
} // namespace Platform
