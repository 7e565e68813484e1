// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's client area as its form lays it out, which every zoom and every logical
// size the window tests expect is reckoned from: taken from the form, as the window takes it.
#pragma once

#include "zoomrules.h"

constexpr QSize LaidOutSize = TZoomRules::LaidOutSize;
constexpr int LaidOutWidth = LaidOutSize.width();
constexpr int LaidOutHeight = LaidOutSize.height();
