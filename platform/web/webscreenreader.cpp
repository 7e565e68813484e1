// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "webscreenreader.h"

#include "announcer.h"
#include "webmirror.h"

#include <QAccessible>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <emscripten/em_js.h>
#include <emscripten/val.h>

#include <algorithm>
#include <functional>
#include <utility>

using emscripten::val;

namespace {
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


// A control that took the focus, said in its words (WebMirror::Words), for a letter under the cursor
// «Н. синий». A window taking it back (the cursor hidden by a press of the mouse) says nothing,
// nor does the grid, which takes it a moment before its letter as the window comes back to the
// front: the letter follows at once.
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
    if (const QString words = WebMirror::Words(iface); !words.isEmpty())
        Say(words);
}

// The window over the board that an object lies in, or the board's own window: the last of its
// parents before the application.
QAccessibleInterface *WindowOf(QAccessibleInterface *iface)
{
    while (QAccessibleInterface *parent = iface->parent()) {
        if (parent->role() == QAccessible::Application)
            break;
        iface = parent;
    }
    return iface;
}

// The windows over the board (the about window) that have come on screen and been said, by their
// accessible ids, until they go again.
QSet<QAccessible::Id> &WindowsSaid()
{
    static QSet<QAccessible::Id> said;
    return said;
}

// Whether a window is one over the board that is still coming on screen: the control in it that
// takes the focus first is said with the whole window as it shows (SayOpening), not before it.
bool StillOpening(QAccessibleInterface *window)
{
    return window->role() == QAccessible::Dialog &&
           !WindowsSaid().contains(QAccessible::uniqueId(window));
}

// What a window says as it opens over the board, in the words the desktop's screen reader says it:
// its name, then each of its texts of three words or more, top to bottom and left to right (the
// title with the version, the credits, the saying whole). A heading, the year and the addresses it
// leaves to the pupil's Tab, as the desktop's does. Without this a screen reader in the browser
// said only «ОК», the button the focus lands on: Qt's mirror moves no focus into the window.
QString OpeningWords(QAccessibleInterface *window)
{
    constexpr int FewestWords = 3;
    QVector<QAccessibleInterface *> texts;
    const std::function<void(QAccessibleInterface *)> collect = [&](QAccessibleInterface *iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (!child || !child->isValid() || child->state().invisible)
                continue;
            const QString text = child->text(QAccessible::Name);
            if (child->role() == QAccessible::StaticText &&
                text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= FewestWords)
                texts.append(child);
            collect(child);
        }
    };
    collect(window);
    const auto readingOrder = [](QAccessibleInterface *a, QAccessibleInterface *b) {
        const QRect ra = a->rect(), rb = b->rect();
        return std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left());
    };
    std::stable_sort(texts.begin(), texts.end(), readingOrder);
    QStringList words{window->text(QAccessible::Name)};
    for (QAccessibleInterface *text : std::as_const(texts))
        words.append(text->text(QAccessible::Name).trimmed());
    for (QString &sentence : words)
        if (!sentence.isEmpty() && !QStringLiteral(".!?…").contains(sentence.back()))
            sentence += QLatin1Char('.');
    words.removeAll(QString());
    return words.join(QLatin1Char(' '));
}

// The window said as it comes on screen, once, as Qt tells of its showing: by then its texts are
// set (the saying drawn for this opening).
void SayOpening(QAccessibleInterface *window)
{
    if (window->role() != QAccessible::Dialog || window != WindowOf(window))
        return;
    const QAccessible::Id id = QAccessible::uniqueId(window);
    if (WindowsSaid().contains(id))
        return;
    WindowsSaid().insert(id);
    Say(OpeningWords(window));
}


// What Qt tells of a change: a move of the focus said, since Qt's mirror moves no focus, but for
// the first control to take it in a window still coming on screen, which is said with the whole
// window; a window over the board said as it shows; and the change passed on to the mirror, but
// for an object whose window has begun to be made and has no place in the page yet: Qt 6.8's
// mirror takes such a window for one that has, and stops the program (the about window, as it
// first opens). The mirror is then brought up to date as a whole.
void PassOn(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    // The application itself has no element in the mirror, which would only warn on the
    // console that it found no window for it.
    if (iface && iface->isValid() && iface->role() == QAccessible::Application)
        return;
    WebMirror::KeepSoon();
    if (iface && iface->isValid()) {
        if (event->type() == QAccessible::Focus && !StillOpening(WindowOf(iface)))
            SayFocus(iface);
        else if (event->type() == QAccessible::ObjectShow)
            SayOpening(iface);
        else if (event->type() == QAccessible::ObjectHide)
            WindowsSaid().remove(QAccessible::uniqueId(iface));
        QWindow *window = iface->window();
        if (!window && iface->parent())
            window = iface->parent()->window();
        if (window && !window->handle())
            return;
    }
    WebMirror::Tell(event);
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

void WebScreenReader::Start()
{
    LiveRegion();
    StartSaying();
    Announcer::SetEcho(Say);
    QAccessible::installUpdateHandler(PassOn);
    WebMirror::Start();
    // Said by the page, not the game: a screen reader holds the keys only in a browser. In the
    // guide's words, for the pupil and the teacher who hears it beside them.
    HandKeysToGame("Буквы",
                   "Стрелки не доходят до игры. Нажми клавишу Orca вместе с A. "
                   "В NVDA — клавишу NVDA вместе с пробелом.",
                   LiveRegionId);
}
