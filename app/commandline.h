// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the command line may ask of the program, and its help, in Russian. Nothing of it is kept:
// the next start without it is as before.
#pragma once

#include <QStringList>

struct TCommandLine
{
    // Every letter, and the task beside its colour's name, carries its colour's mark.
    bool ColourMarks = false;
};

namespace CommandLine {

// Answers --help (or -h) on the terminal and ends the program with status 0. Called before the
// application connects to the desktop, which the help does not need; Qt's own options for the
// window (-platform, -display, -style...) may still be among the arguments.
void AnswerHelp(int &argc, char *argv[]);

// Reads the arguments that Qt has left, program name first; an option the program does not know
// is answered on the terminal and ends the program with status 2.
TCommandLine Read(const QStringList &arguments);

} // namespace CommandLine
