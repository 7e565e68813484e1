// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "webscreenreader.h"
#include "webspeaker.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QWidget>

#include <emscripten/html5.h>
#include <emscripten/val.h>

using emscripten::val;

std::unique_ptr<QApplication> Platform::ConnectToDesktop(int &argc, char **argv)
{
    // The page is its desktop.
    return std::make_unique<QApplication>(argc, argv);
}

std::future<void> Platform::StartReadingFonts()
{
    // The page draws only in the face it carries, and its one thread has nothing to overlap.
    return std::async(std::launch::deferred, [] {});
}

std::unique_ptr<TSpeaker> Platform::MakeSpeaker()
{
    return std::make_unique<TWebSpeaker>();
}

void Platform::ShowMainWindow(QWidget *window)
{
    // A page has no desktop to place a window on: the window is the page, with no frame, and
    // takes the zoom of a filled screen from the page's size.
    window->showFullScreen();
    WebScreenReader::Start();
}

bool Platform::ToggleFullScreen(QWidget *)
{
    // The page itself goes full screen, and the window, which fills the page, follows its size.
    // The browser allows this only within a key press or a click, which F11 is.
    val document = val::global("document");
    const bool enter = document["fullscreenElement"].isNull();
    if (enter)
        document["documentElement"].call<val>("requestFullscreen");
    else
        document.call<val>("exitFullscreen");
    return enter;
}

void Platform::HandOverBlockedCloseRequests(QWidget *, std::function<void()>)
{
    // The page's window has no close button; the browser asks before a tab goes (below).
}

namespace {
std::function<bool()> LevelInPlay;

const char *AskWhileInPlay(int, const void *, void *)
{
    // Browsers show their own words; the text only has to be there.
    return LevelInPlay && LevelInPlay() ? "Выйти из игры?" : nullptr;
}
} // namespace

void Platform::AskBeforeLeaving(std::function<bool()> inPlay)
{
    LevelInPlay = std::move(inPlay);
    emscripten_set_beforeunload_callback(nullptr, AskWhileInPlay);
}

namespace {
QIcon Icon;
} // namespace

void Platform::UseProgramIcon(const QIcon &icon)
{
    Icon = icon;
}

std::chrono::milliseconds Platform::WindowTakenIn()
{
    return std::chrono::milliseconds(0);
}

void Platform::OpenModal(QDialog *dialog)
{
    dialog->setWindowIcon(Icon);
    dialog->open();
}
