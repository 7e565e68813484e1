// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "webscreenreader.h"

#include "announcer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/em_js.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {
QPlatformAccessibility *QtAccessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// The page's id of the region the sentences are said through.
constexpr const char *LiveRegionId = "timparo-said";

// The region, made the first time: a screen reader says what comes into it at once, cutting
// short what it was saying, as the desktop's announcements do. It lies outside the board's
// canvas and takes no room, so that nothing a pupil sees moves.
val LiveRegion()
{
    val document = val::global("document");
    val region = document.call<val>("getElementById", val(LiveRegionId));
    if (!region.isNull())
        return region;
    region = document.call<val>("createElement", val("div"));
    region.set("id", val(LiveRegionId));
    region.call<void>("setAttribute", val("aria-live"), val("assertive"));
    region.call<void>("setAttribute", val("aria-atomic"), val("true"));
    region["style"].set("cssText", val("position: absolute; width: 1px; height: 1px; margin: -1px;"
                                       " padding: 0; border: 0; overflow: hidden;"
                                       " clip-path: inset(50%); white-space: nowrap;"));
    document["body"].call<void>("appendChild", region);
    return region;
}

// Says a sentence through the region. Each sentence in an element of its own, so that the same
// sentence twice running (an edge of the grid, a row asked for again) is said again too. While
// the page hands the keys to the game (below), the sentences wait and come after it, so that
// what a screen reader says of the focus's move does not cut them short.
EM_JS(void, StartSaying, (), {
    Module.timparoSay = {
        say: (region, words) => {
            const sentence = document.createElement('div');
            sentence.textContent = words;
            document.getElementById(region).replaceChildren(sentence);
        },
        waiting: null,
    };
});

EM_JS(void, SayInRegion, (const char *regionId, const char *text), {
    const said = Module.timparoSay;
    const region = UTF8ToString(regionId);
    const words = UTF8ToString(text);
    if (said.waiting)
        said.waiting.push([region, words]);
    else
        said.say(region, words);
});

void Say(const QString &text)
{
    SayInRegion(LiveRegionId, text.toUtf8().constData());
}

// A control that took the focus, said as a screen reader on the desktop says it: its name and
// its description, for a letter under the cursor «Н. синий». A window taking it back (the
// cursor hidden by a press of the mouse) says nothing, nor does the grid, which takes it a
// moment before its letter as the window comes back to the front: the letter follows at once.
void SayFocus(QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Client:
    case QAccessible::List:
        return;
    default:
        break;
    }
    const QString name = iface->text(QAccessible::Name);
    if (name.isEmpty())
        return;
    const QString description = iface->text(QAccessible::Description);
    Say(description.isEmpty() ? name : name + QStringLiteral(". ") + description);
}

// What Qt tells of a change: a move of the focus said, since Qt's mirror moves no focus; and the
// change passed on to the mirror, but for an object whose window has begun to be made and has
// no place in the page yet: Qt 6.8's mirror takes such a window for one that has, and stops the
// program (the about window, as it first opens). What was left out, the mirror reads again as
// the window shows.
void PassOn(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    // The application itself has no element in the mirror, which would only warn on the
    // console that it found no window for it.
    if (iface && iface->isValid() && iface->role() == QAccessible::Application)
        return;
    if (iface && iface->isValid()) {
        if (event->type() == QAccessible::Focus)
            SayFocus(iface);
        QWindow *window = iface->window();
        if (!window && iface->parent())
            window = iface->parent()->window();
        if (window && !window->handle())
            return;
    }
    if (QPlatformAccessibility *mirror = QtAccessibility())
        mirror->notifyAccessibilityUpdate(event);
}

// Qt's mirror makes a text field of every static text and image, and names none of them but by
// its content: a screen reader in browse mode stops at each empty one («только для чтения
// запись») and a page checker counts fields without a name. The desktop's screen reader says
// only what has a name; so the mirror's elements without any text are left out of it, and the
// fields that have text are named by it, again whenever Qt changes the mirror.
EM_JS(void, KeepMirrorNamed, (), {
    const host = document.getElementById('qt-shadow-container');
    if (!host || !host.shadowRoot)
        return;
    const fix = root => {
        for (const element of root.querySelectorAll('.qt-window-a11y-container *')) {
            const text = ('value' in element ? element.value : '') || element.textContent;
            const named = text.trim() !== '' || element.hasAttribute('aria-label') ||
                          element.querySelector('button, input, textarea') !== null;
            if (!named && element.getAttribute('aria-hidden') !== 'true')
                element.setAttribute('aria-hidden', 'true');
            if (named && (element.tagName === 'TEXTAREA' || element.tagName === 'INPUT') &&
                element.getAttribute('aria-label') !== text)
                element.setAttribute('aria-label', text);
        }
    };
    // The mirror's text fields lie where their controls are drawn, and a field shows the corner
    // a mouse resizes it by, which the pupil would see beside the about window's lines; nothing
    // of the mirror is to be seen.
    const style = document.createElement('style');
    style.textContent = '.qt-window-a11y-container textarea { resize: none; }';
    host.shadowRoot.appendChild(style);
    fix(host.shadowRoot);
    new MutationObserver(() => fix(host.shadowRoot)).observe(host.shadowRoot, {
        subtree: true, childList: true, characterData: true,
        attributes: true, attributeFilter: ['aria-hidden']});
});

// Presses the hidden «Enable Screen Reader» button Qt puts into each window's mirror, which is
// how Qt 6.8 turns its mirror on for all of them. They lie in the shadow tree Qt draws the
// windows in.
void TurnOnQtMirror()
{
    const val host =
        val::global("document").call<val>("getElementById", val("qt-shadow-container"));
    if (host.isNull() || host["shadowRoot"].isNull())
        return;
    const val buttons =
        host["shadowRoot"].call<val>("querySelectorAll", val(".qt-window-a11y-container > button"));
    // One press turns it on for every window.
    if (buttons["length"].as<int>() > 0)
        buttons[0].call<void>("click");
}
// A screen reader in the browser keeps the arrows for reading the page (Orca's browse mode, NVDA's
// browse mode) unless it hears the focus land on something that takes keys of its own: an
// editable field, or anything inside an application region. The keys reach the game through
// Qt's hidden text field, which Qt focuses before the page is shown, where a page opened from
// the address bar, reloaded, or under a bubble that took the first focus never tells the
// reader of it; and Orca, whose point of interest lay in the loading notice, takes the field
// as its point as the notice goes, silently and in its reading mode. So the focus leaves the
// field and comes back to it a moment later, a move the reader hears, as the board comes and
// each time the page gets the focus back; what the page says meanwhile waits until it has. The
// page's body is an application (page.html), which Orca takes as a whole page's, in the mode
// that passes the keys on for good, but only for what lies right in it: the field goes first
// into the page, before the body, since within the body Orca 43 in Firefox found the field in an
// application region of the body's own, and coming back from the address bar or another window
// it stayed in its reading mode. The field is also given a name (a reader says it as the focus
// lands) and a paste is kept from it, where Qt would refuse it without a word.
// A reader that holds the keys all the same moves its own caret through the page at the
// pupil's arrows, and the browser's focus or selection goes with it, off the field to the
// page's text, a button or Qt's mirror, though no pointer was pressed and the page did not move
// it; the page then says once, in words, how to pass the keys on. Once they are passed on, a
// key that comes to where the reader's caret left the focus goes to the game, with the focus.
EM_JS(void, HandKeysToGame, (const char *fieldName, const char *hintText, const char *regionId), {
    const host = document.getElementById('qt-shadow-container');
    const field = document.querySelector('body > input[type=text]');
    if (!host || !field)
        return;
    field.setAttribute('aria-label', UTF8ToString(fieldName));
    field.setAttribute('autocomplete', 'off');
    field.setAttribute('spellcheck', 'false');
    document.documentElement.insertBefore(field, document.head);
    window.addEventListener('paste', event => event.stopImmediatePropagation(), true);
    const said = Module.timparoSay;
    const hint = UTF8ToString(hintText);
    const region = UTF8ToString(regionId);
    // The focus off the field by the page's own move, and the time until it comes back.
    let away = null;
    const back = () => {
        clearTimeout(away);
        away = null;
        field.focus({preventScroll: true});
        setTimeout(() => {
            const waiting = said.waiting || [];
            said.waiting = null;
            waiting.forEach(([region, words]) => said.say(region, words));
        }, 150);
    };
    const focusGame = () => {
        if (away)
            return;
        said.waiting = said.waiting || [];
        field.blur();
        away = setTimeout(back, 300);
    };
    // Where a reader's caret takes the focus while the game runs: the page's text, the
    // full-screen button, Qt's mirror; not the field, nor Qt's own canvas, which takes the keys
    // as the field does.
    const running = () => document.body.dataset.state === 'running';
    const readersPlace = element => {
        if (!element || element === field)
            return false;
        if (element.getRootNode() === host.shadowRoot)
            return !!element.closest('.qt-window-a11y-container');
        return true;
    };
    const focused = () => {
        let element = document.activeElement || document.body;
        while (element.shadowRoot && element.shadowRoot.activeElement)
            element = element.shadowRoot.activeElement;
        return element;
    };
    // A key that comes while the page moves the focus off the field brings it back at once and
    // goes to the game, as it would have without the move; so does one that comes to where a
    // reader's caret left the focus, but for the browser's and the system's own shortcuts.
    window.addEventListener('keydown', event => {
        if (!away && !(running() && !event.ctrlKey && !event.altKey &&
                       !event.metaKey && readersPlace(event.composedPath()[0])))
            return;
        back();
        event.preventDefault();
        event.stopImmediatePropagation();
        field.dispatchEvent(new KeyboardEvent('keydown', event));
    }, true);
    // The hint, once a visit. A mouse or a finger moves the focus and the selection by itself
    // (a click on the full-screen button, a word selected), and so does another window, the
    // address bar or the page's own move: none of them tells of a reader.
    let pointed = -Infinity;
    const pointer = () => { pointed = performance.now(); };
    window.addEventListener('pointerdown', pointer, true);
    window.addEventListener('pointerup', pointer, true);
    let told = false;
    const held = () => {
        if (told || away || !running() || !document.hasFocus() ||
            performance.now() - pointed < 1000 || !readersPlace(focused()))
            return;
        told = true;
        // After what the reader says of the place its caret reached, which would cut it short.
        setTimeout(() => said.say(region, hint), 500);
    };
    document.addEventListener('focusin', held, true);
    document.addEventListener('selectionchange', held);
    // The focus off the field onto no element: the page's own text.
    field.addEventListener('blur', () => setTimeout(held));
    focusGame();
    // The page back from the address bar, a bubble or another window.
    window.addEventListener('focus', () => setTimeout(focusGame, 100));
});

} // namespace

void WebScreenReader::Start(QWidget *window)
{
    LiveRegion();
    StartSaying();
    Announcer::SetEcho(Say);
    QAccessible::installUpdateHandler(PassOn);
    // Qt for WebAssembly never counts a screen reader active, and without one the board tells
    // of no move of the cursor. A page cannot know whether one listens: it counts one always.
    if (QPlatformAccessibility *platform = QtAccessibility())
        platform->setActive(true);
    // Qt walks the objects as the mirror comes on, from the root it is given as the event loop
    // starts; given it now, the mirror comes on before anything is announced, so that no
    // sentence is left in it as text of the page. The root is the main window, not the
    // application, which has no place in the page and would only warn on the console that it
    // found no window for it; the about window is mirrored as it opens, either way.
    QAccessible::setRootObject(window);
    TurnOnQtMirror();
    KeepMirrorNamed();
    // Said by the page, not the game: a screen reader holds the keys only in a browser. In the
    // guide's words, for the pupil and the teacher who hears it beside them.
    HandKeysToGame("Буквы",
                   "Стрелки не доходят до игры. Нажми клавишу Orca вместе с A. "
                   "В NVDA — клавишу NVDA вместе с пробелом.",
                   LiveRegionId);
}
