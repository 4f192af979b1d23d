#pragma once

#include <QString>

// Whether the web engine may start in this process. As root its sandbox cannot run, and the
// engine then ends the whole process at its start unless the user turned the sandbox off
// (QTWEBENGINE_DISABLE_SANDBOX, or "--no-sandbox" among QTWEBENGINE_CHROMIUM_FLAGS). The
// program never turns it off itself.
class BacASableWeb {
  public:
    // This process: its user and its environment.
    static bool moteurRefuse();
    static bool moteurRefuse(bool root, bool variableDesactive, const QString& drapeauxChromium);
};
