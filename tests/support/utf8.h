#pragma once

#include <QString>

// Text written in the test's source as UTF-8 (accented names), as a QString.
inline QString u(const char* texte) {
    return QString::fromUtf8(texte);
}
