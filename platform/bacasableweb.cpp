/*
 * Decides whether the web engine would refuse to start, from root status and two environment
 * settings. The overload with parameters holds the rule, so it can be checked without running as
 * root.
 */
#include "platform/bacasableweb.h"

#include <QStringList>

#include <unistd.h>

bool BacASableWeb::moteurRefuse() {
    return moteurRefuse(getuid() == 0 || geteuid() == 0,
                        qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"),
                        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"));
}

bool BacASableWeb::moteurRefuse(bool root, bool variableDesactive,
                                const QString& drapeauxChromium) {
    if (!root || variableDesactive)
        return false;
    // simplified() collapses tabs and repeated spaces, so every flag still splits out.
    return !drapeauxChromium.simplified()
                .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                .contains(QStringLiteral("--no-sandbox"));
}
