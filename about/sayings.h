// SPDX-FileCopyrightText: 2026 Timparo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sayings of the about window: one line each, about wisdom, knowledge and goodness.
#pragma once

#include <QString>

#include <array>

extern const std::array<QString, 34> Sayings;
