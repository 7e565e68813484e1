// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "webmirror.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/em_js.h>
#include <emscripten/val.h>

#include <utility>

using emscripten::val;

namespace {
QPlatformAccessibility *QtAccessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// The page keeps the mirror itself; the script's half, kept in the page's module.
EM_JS(void, StartKeepingMirror, (), {
    const host = document.getElementById('qt-shadow-container');
    // The mirror's text fields lie where their controls are drawn, and a field shows the corner a
    // mouse resizes it by, which the pupil would see beside the about window's lines; nothing of
    // the mirror is to be seen.
    const style = document.createElement('style');
    style.textContent = '.qt-window-a11y-container textarea { resize: none; }';
    host.shadowRoot.appendChild(style);
    const containers = () => host.shadowRoot.querySelectorAll('.qt-window-a11y-container');
    const elements = new Map();
    // The elements by the address of the object's interface, which is what Qt keeps them by: an
    // interface made where one that is gone lay (a letter of a new level where one of the level
    // before was) gets the element of the one before, and Qt makes none.
    const atAddress = new Map();
    const marks = [];
    const set = (element, name, value) => {
        if (value === null)
            element.removeAttribute(name);
        else if (element.getAttribute(name) !== value)
            element.setAttribute(name, value);
    };
    Module.timparoMirror = {
        // Qt's element of an object, kept as Qt makes it: Qt lays a new element last in its
        // window's container, and a mark at the end of each container beforehand shows which
        // container it went to. Qt makes each once, and tells no one which object it stands for.
        mark: () => containers().forEach(container => {
            const mark = document.createElement('span');
            container.appendChild(mark);
            marks.push(mark);
        }),
        take: (id, address) => {
            for (const mark of marks.splice(0)) {
                const element = mark.nextElementSibling;
                if (element && !element.nextElementSibling)
                    atAddress.set(address, element);
                mark.remove();
            }
            if (atAddress.has(address))
                elements.set(id, atAddress.get(address));
        },
        // Whether the object's element is kept and in the page.
        known: id => elements.has(id) && elements.get(id).isConnected,
        // The elements of one window's objects, in the order of its objects, each as its object
        // is now. What else the container holds (the elements of objects gone: the letters of
        // the levels before) is left out. Only what differs is written, so that a screen reader
        // reading the page is not sent back to its start by changes that are none.
        lay: nodes => {
            let previous = null;
            const laid = new Set();
            for (const node of nodes) {
                const element = elements.get(node.id);
                if (!element || !element.isConnected)
                    continue;
                if (previous ? previous.nextElementSibling !== element
                             : element.parentElement.firstElementChild !== element)
                    previous ? previous.after(element) : element.parentElement.prepend(element);
                previous = element;
                laid.add(element);
                if (element.textContent !== node.text)
                    element.textContent = node.text;
                // A text field is named by its text, which a page checker and a screen reader
                // look for in its label.
                const field = element.tagName === 'TEXTAREA' || element.tagName === 'INPUT';
                set(element, 'aria-label', field && node.text ? node.text : null);
                // The description is in the text.
                set(element, 'aria-description', null);
                set(element, 'aria-hidden', node.hidden ? 'true' : 'false');
                for (const [side, pixels] of [['left', node.x], ['top', node.y],
                                              ['width', node.width], ['height', node.height]])
                    if (element.style[side] !== pixels + 'px')
                        element.style[side] = pixels + 'px';
            }
            for (let element = previous && previous.nextElementSibling; element;
                 element = element.nextElementSibling)
                if (!laid.has(element))
                    set(element, 'aria-hidden', 'true');
        },
    };
});

// An object of a window as the mirror shows it.
struct TMirrored
{
    QAccessible::Id Id;
    // Its words (Words), its description with its name: a screen reader reading the page says
    // an element's description only now and then (Orca 43 in Firefox: for the first element
    // of a line alone), and a letter's colour is half of what the pupil needs of it.
    QString Text;
    // Left out of what a screen reader reads: hidden, in something hidden, without a name (a
    // screen reader in browse mode stopped at each empty field, «только для чтения запись»), or
    // read already.
    bool Hidden;
    QRect Box; // in the window's own pixels
};

// A window's objects in the order a screen reader on the desktop meets them, each after its parent.
// A letter that lies in a window of the answer row is named and described the same by the row's
// window, which comes first: the grid leaves it out, as the screen shows it in the row and not in
// the grid. The empty windows, which have no description, all stay.
void Walk(QAccessibleInterface *iface, QWindow *window, bool inHidden, QVector<TMirrored> &objects,
          QSet<QString> &items)
{
    if (!iface || !iface->isValid())
        return;
    const bool hidden = inHidden || iface->state().invisible;
    TMirrored object{QAccessible::uniqueId(iface), WebMirror::Words(iface), hidden, iface->rect()};
    object.Hidden = hidden || object.Text.trimmed().isEmpty();
    if (!object.Hidden && iface->role() == QAccessible::ListItem &&
        !iface->text(QAccessible::Description).isEmpty()) {
        object.Hidden = items.contains(object.Text);
        items.insert(object.Text);
    }
    object.Box.moveTopLeft(window->mapFromGlobal(object.Box.topLeft()));
    objects.append(object);
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), window, hidden, objects, items);
}

// An object's id comes to the page's script as a signed number, and is made its unsigned self.
EM_JS(int, MirrorKnows, (QAccessible::Id id), { return Module.timparoMirror.known(id >>> 0); });
EM_JS(void, MarkMirror, (), { Module.timparoMirror.mark(); });
EM_JS(void, TakeMarked, (QAccessible::Id id, const void *address), {
    Module.timparoMirror.take(id >>> 0, address);
});

// Tells Qt's mirror of a change, and keeps the element it has for the object, if it has one.
void TellMirror(QPlatformAccessibility *mirror, QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface || !iface->isValid()) {
        mirror->notifyAccessibilityUpdate(event);
        return;
    }
    MarkMirror();
    mirror->notifyAccessibilityUpdate(event);
    TakeMarked(QAccessible::uniqueId(iface), iface);
}

// Every window on screen, its mirror made as it is now.
void KeepMirror()
{
    QPlatformAccessibility *mirror = QtAccessibility();
    if (!mirror)
        return;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QWindow *window = top->windowHandle();
        // A window that is being made has no container yet: Qt makes its elements as it shows.
        if (!top->isVisible() || !window || !window->handle())
            continue;
        QVector<TMirrored> objects;
        QSet<QString> items;
        Walk(QAccessible::queryAccessibleInterface(top), window, false, objects, items);
        val nodes = val::array();
        for (const TMirrored &object : std::as_const(objects)) {
            if (!MirrorKnows(object.Id)) {
                QAccessibleEvent shown(QAccessible::accessibleInterface(object.Id),
                                       object.Hidden ? QAccessible::ObjectHide
                                                     : QAccessible::ObjectShow);
                TellMirror(mirror, &shown);
            }
            val node = val::object();
            node.set("id", object.Id);
            node.set("text", object.Text.toStdString());
            node.set("hidden", object.Hidden);
            node.set("x", object.Box.x());
            node.set("y", object.Box.y());
            node.set("width", object.Box.width());
            node.set("height", object.Box.height());
            nodes.call<void>("push", node);
        }
        val::module_property("timparoMirror").call<void>("lay", nodes);
    }
}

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
} // namespace

QString WebMirror::Words(QAccessibleInterface *iface)
{
    const QString name = iface->text(QAccessible::Name);
    const QString description = iface->text(QAccessible::Description);
    return description.isEmpty() || name.isEmpty() ? name
                                                   : name + QStringLiteral(". ") + description;
}

void WebMirror::Start()
{
    // Without a screen reader counted active, the board tells of no move of the cursor. A page
    // cannot know whether one listens: it counts one always.
    if (QPlatformAccessibility *platform = QtAccessibility())
        platform->setActive(true);
    // Qt walks the objects from the root it is given as its mirror comes on, and makes their
    // elements then in a way the page cannot tell apart afterwards; so it is given no root, and
    // the page has the mirror made as it keeps it (KeepMirror), each element as Qt makes it. The
    // about window is mirrored as it opens.
    StartKeepingMirror();
    QAccessible::setRootObject(nullptr);
    TurnOnQtMirror();
    KeepMirror();
}

void WebMirror::Tell(QAccessibleEvent *event)
{
    if (QPlatformAccessibility *mirror = QtAccessibility())
        TellMirror(mirror, event);
}

void WebMirror::KeepSoon()
{
    static bool pending = false;
    if (std::exchange(pending, true))
        return;
    QTimer::singleShot(0, [] {
        pending = false;
        KeepMirror();
    });
}
