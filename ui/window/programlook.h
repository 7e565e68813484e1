// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the program's interface face the application's default. The face has Arial's metrics,
// so that every level title fits the window from its left margin.
void UseProgramFont();

#include <QIcon>

// The program's icon in the sizes a window shows it at, for both windows.
QIcon ProgramIcon();
