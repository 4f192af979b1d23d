#pragma once

#include <QLatin1StringView>

// The names under which the windows are registered with the module, set as their object names
// and asked of the module. Written once here: a misspelt literal would compile into a silent
// "no window".
namespace NomsFenetres {
inline constexpr QLatin1StringView av01{"av01"};
inline constexpr QLatin1StringView av02{"av02"};
inline constexpr QLatin1StringView av03{"av03"};
inline constexpr QLatin1StringView av04{"av04"};
inline constexpr QLatin1StringView av05{"av05"};
inline constexpr QLatin1StringView av97{"av97"};
inline constexpr QLatin1StringView av98{"av98"};
inline constexpr QLatin1StringView aprop{"aprop"};
inline constexpr QLatin1StringView fc01{"fc01"};
inline constexpr QLatin1StringView ti01{"TI01"};
inline constexpr QLatin1StringView ti02{"TI02"};
} // namespace NomsFenetres
